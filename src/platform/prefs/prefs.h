#pragma once

#include <string>

namespace sb {

// The key-value preference store: whole numbers, floats and texts. Every set is committed when it
// is made (a killed process loses nothing a setter wrote); Save is a checkpoint. A value stored
// with another type reads as the default. A write the file refuses (a full disk) is held and
// retried; its "pref" trace event comes only once it is stored. Every row carries a checksum,
// checked on each read and at open; a second copy of the store, written at each open and save,
// gives back what damage took.
class Prefs {
  public:
    // Opens "<dataDir>/prefs.sqlite3"; on failure the store runs in memory and says so once.
    static bool Open(const std::string& dataDir);
    static void OpenInMemory();  // tests
    static void Close();
    // True while the store runs in memory (no usable file); such values end with the process.
    static bool IsInMemory();

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);
    // A text whose value never reaches the trace (a session token).
    static void SetSecretString(const std::string& key, const std::string& v);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Save checkpoints the log, after storing any held writes.
    static void Save();
    // Once a frame: retries the writes the file refused, about once a second.
    static void Tick();
    // Writes refused by the file and held for a retry (read back as written meanwhile).
    static int HeldWrites();
    // SQLite's full integrity check of the open store.
    static bool IntegrityCheck();

    // What the player should be told about the store, once: the first call after an open that
    // found something returns it, later calls kNone.
    enum class Notice {
        kNone,
        kDamaged,  // damage was found; what could be read or taken from the last copy is kept
        kNotKept,  // no usable file: this session's changes end with the process
        kNoRoom,   // the disk is full: changes are held until it has room
    };
    static Notice TakeNotice();
};

}  // namespace sb
