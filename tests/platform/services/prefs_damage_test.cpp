/*
 * Damages the store's files on disk and checks what the next Prefs::Open gives back and what it
 * tells the player. Saved builds a known store and closes it, Bytes and Put change raw bytes in a
 * file, and Kept counts the values that came back whole. Values can come from three places: the
 * database file, its "-wal" log and its ".backup" copy, and a test removes or keeps the copy to
 * decide which of them may help. The damage is made while the store is closed, and TakeNotice is
 * read after the reopening to tell repaired damage from a sound start.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "fault_vfs.h"
#include "platform/prefs/prefs.h"
#include "services_fixture.h"

using namespace sb;
namespace fs = std::filesystem;

// Damage found on disk: every damaged value is either given back (from what the file still
// holds or its last copy) or told to the player; none reads silently as something else.
class PrefsDamageTest : public PrefsFileTest {
  public:
    // The number makes each value different and the 30 dots spread a few dozen of them over
    // several pages. Value(7) is 37 bytes long and does not occur inside Value(17), so a byte
    // search lands on the value that was meant.
    static std::string Value(int i) { return "value " + std::to_string(i) + std::string(30, '.'); }
    static std::string Key(int i) { return "key" + std::to_string(i); }
    static std::string Bytes(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void Put(const std::string& path, const std::string& bytes) {
        // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
        // and the file is closed before the caller opens the store again.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A store of `n` values over several pages, closed as a game closes it.
    void Saved(int n) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with whatever files are there.
        ASSERT_TRUE(Prefs::Open(dir));
        for (int i = 0; i < n; ++i) Prefs::SetString(Key(i), Value(i));
        Prefs::SetInt("coin", 29772);
        Prefs::SetInt("firstPlay", 1);
        Prefs::Save();
        Prefs::Close();
    }
    // How many values read back as written; any other read must be the default.
    int Kept(int n) {
        int kept = 0;
        for (int i = 0; i < n; ++i) {
            // No written value can equal "gone", since each starts with "value ". A lost row is
            // therefore skipped, while a wrong text fails the comparison below.
            std::string v = Prefs::GetString(Key(i), "gone");
            if (v == "gone") continue;
            EXPECT_EQ(v, Value(i)) << Key(i) << " reads as another value";
            ++kept;
        }
        return kept;
    }
};

TEST_F(PrefsDamageTest, ACutFileKeepsTheRowsItsPagesStillHoldAndTheCopyTheRest) {
    struct Case {
        std::uintmax_t cutOff;  // bytes taken off the end
        bool copy;              // the last copy is there
    };
    // The pages are 1024 bytes: 50 tears the last page, 1024 removes exactly one, and 2000 removes
    // one and tears 976 bytes off the page before it. Only the cases with a copy can demand all 34
    // values.
    const Case cases[] = {{50, false}, {1024, false}, {2000, false}, {2000, true}, {50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cutOff << (c.copy ? " with" : " without") << " copy");
        // Each case needs an empty folder, or a file set aside by the case before would satisfy
        // the check for ".broken-1".
        fs::remove_all(dir);
        fs::create_directories(dir);
        Saved(34);
        if (!c.copy) fs::remove(File() + ".backup");
        ASSERT_GT(fs::file_size(File()), 4 * 1024u);
        fs::resize_file(File(), fs::file_size(File()) - c.cutOff);
        EXPECT_TRUE(Prefs::Open(dir));
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kDamaged);
        EXPECT_TRUE(fs::exists(File() + ".broken-1"));
        int kept = Kept(34);
        EXPECT_GT(kept, 0);
        if (c.copy) {
            EXPECT_EQ(kept, 34);
        }
        EXPECT_TRUE(Prefs::IntegrityCheck());
        Prefs::Close();
    }
}

TEST_F(PrefsDamageTest, AFlippedBitInTheFileTakesTheValueBackFromTheLastCopy) {
    struct Case {
        const char* what;
        std::string find;  // the bytes to damage
        size_t offset;
        int bit;
    };
    // Bit 3 turns the "l" of "value 7" into "d". For the number, 29772 is 0x744C, which SQLite
    // stores high byte first; the type 0 between key and value takes no bytes in the row, so 74 4C
    // follows "coin" directly. Flipping bit 4 of 4C gives 5C, the last byte of 29788.
    const Case cases[] = {
        {"a text value", Value(7), 2, 3},
        {"a key", "firstPlay", 3, 5},              // "firstPlay" becomes "firStPlay"
        {"a whole number", "coin\x74\x4c", 5, 4},  // 29772 becomes 29788
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Saved(20);
        ASSERT_TRUE(fs::exists(File() + ".backup"));
        std::string bytes = Bytes(File());
        size_t at = bytes.find(c.find);
        ASSERT_NE(at, std::string::npos);
        // One flipped bit keeps every length and offset as it was, so the row still parses and
        // SQLite alone would return the wrong value without an error.
        bytes[at + c.offset] = static_cast<char>(bytes[at + c.offset] ^ (1 << c.bit));
        Put(File(), bytes);

        EXPECT_TRUE(Prefs::Open(dir));
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kDamaged);
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNone);  // told once
        EXPECT_EQ(Kept(20), 20);
        EXPECT_EQ(Prefs::GetInt("coin"), 29772);
        EXPECT_EQ(Prefs::GetInt("firstPlay"), 1);
        // The misspelt key must not stay behind as an extra row once the real one is back.
        EXPECT_FALSE(Prefs::HasKey("firStPlay"));
        Prefs::Close();
        // Repaired in the file: the next start finds nothing to tell.
        EXPECT_TRUE(Prefs::Open(dir));
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNone);
        EXPECT_EQ(Prefs::GetInt("coin"), 29772);
        Prefs::Close();
    }
}

TEST_F(PrefsDamageTest, ADamagedValueWithoutACopyReadsAsTheDefaultAndIsTold) {
    Saved(5);
    // With the copy gone there is no second source for the value, so the default is the only
    // honest answer.
    fs::remove(File() + ".backup");
    std::string bytes = Bytes(File());
    size_t at = bytes.find(Value(2));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 1] ^= 1;
    Put(File(), bytes);
    EXPECT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kDamaged);
    EXPECT_EQ(Prefs::GetString(Key(2), "default"), "default");
    EXPECT_EQ(Kept(5), 4);
}

TEST_F(PrefsDamageTest, DamageInTheLogIsToldAndTheCommitsAfterItAreKept) {
    // The files as a killed game leaves them: the early values in the file and its copy, the
    // later ones only in the log, frame after frame.
    auto killedWithLog = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Saved(10);
        ASSERT_TRUE(Prefs::Open(dir));
        // Round 4 writes last, so the newest value of key 3 is Value(403), while the file and its
        // copy still hold Value(3).
        for (int round = 1; round <= 4; ++round)
            for (int i = 0; i < 10; ++i) Prefs::SetString(Key(i), Value(i + 100 * round));
        std::string ro = dir + "/kill";
        fs::create_directories(ro);
        // The three files are copied while the store is open. A clean close of the last connection
        // makes SQLite fold the log into the file and delete it, and the commits would no longer
        // be only in the log.
        fs::copy_file(File(), ro + "/prefs.sqlite3");
        fs::copy_file(File() + "-wal", ro + "/prefs.sqlite3-wal");
        fs::copy_file(File() + ".backup", ro + "/prefs.sqlite3.backup");
        Prefs::Close();
        for (const char* f : {"/prefs.sqlite3", "/prefs.sqlite3-wal", "/prefs.sqlite3.backup"})
            fs::rename(ro + f, dir + f);
        // The shared-memory index describes a log by its frames; one left from another log must
        // not be used with this one. Removing a file that is not there is no error.
        fs::remove(File() + "-shm");
    };
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        bool allKept;  // every commit comes back
    };
    // A log is a 32-byte header followed by frames, each a 24-byte header and one 1024-byte page.
    // The first frame starts at 32, its page at 56, and the second frame at 1080.
    const size_t frame = 24 + 1024;
    // Offset 356 lies in the first frame's page, 1089 in the salt of the second frame's header,
    // and 17 in the salt of the log's own header. SQLite's own recovery stops at the first frame
    // that does not check out, so the later commits come back only if the store looks past it.
    // Cutting 600 bytes tears the last 1048-byte frame, whose commit cannot be whole.
    const Case cases[] = {
        {"a bit in an early frame's page", [&](std::string& l) { l[32 + 24 + 300] ^= 4; }, true},
        {"a bit in a frame's salt", [&](std::string& l) { l[32 + frame + 9] ^= 1; }, true},
        {"a bit in the header", [&](std::string& l) { l[17] ^= 1; }, true},
        {"a cut in the middle of a frame", [&](std::string& l) { l.resize(l.size() - 600); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        killedWithLog();
        std::string log = Bytes(File() + "-wal");
        ASSERT_GT(log.size(), 32 + 4 * frame);
        c.damage(log);
        Put(File() + "-wal", log);

        int errors = log::ErrorCount();
        EXPECT_TRUE(Prefs::Open(dir));
        EXPECT_GT(log::ErrorCount(), errors);
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kDamaged);
        EXPECT_TRUE(fs::exists(File() + ".broken-1"));
        int latest = 0;
        for (int i = 0; i < 10; ++i) {
            std::string v = Prefs::GetString(Key(i));
            EXPECT_TRUE(v == Value(i + 400) || !c.allKept) << Key(i) << ": " << v;
            // Counts the keys at their newest value; a cut log must leave fewer than 10, which
            // shows that the cut reached a commit.
            latest += v == Value(i + 400);
        }
        if (!c.allKept) {
            EXPECT_LT(latest, 10);
        }
        EXPECT_EQ(Prefs::GetInt("coin"), 29772);
        Prefs::Close();
    }
}

TEST_F(PrefsDamageTest, AKilledWritersTornLastFrameIsNoDamage) {
    Saved(3);
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("coin", 5);
    std::string log = Bytes(File() + "-wal");
    Prefs::Close();
    // A frame's header written, its page not yet: the last commit was never acknowledged.
    std::string torn = log.substr(0, 32 + 24 + 1024);
    // The log now holds 1080 bytes, its header and one whole frame, plus a 24-byte frame header
    // with no page behind it: 1104 in all.
    torn += log.substr(32, 24);
    Put(File() + "-wal", torn);
    fs::remove(File() + "-shm");
    EXPECT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNone);
    EXPECT_FALSE(fs::exists(File() + ".broken-1"));
}

TEST_F(PrefsDamageTest, AnEmptiedFileIsNoFirstLaunchWhenACopyWasKept) {
    Saved(5);
    // SQLite takes a file of zero bytes for a new, empty database and opens it without an error,
    // so only the copy shows that there was a store.
    fs::resize_file(File(), 0);
    EXPECT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kDamaged);
    EXPECT_EQ(Kept(5), 5);
    EXPECT_EQ(Prefs::GetInt("firstPlay"), 1);
}

TEST_F(PrefsDamageTest, ASaveFromBeforeTheChecksumsLoadsAndIsCheckedFromThen) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY "
                               "KEY, type INTEGER NOT NULL, value); INSERT INTO prefs VALUES "
                               "('coin', 0, 120), ('nickName', 2, 'batter'), ('sp', 1, 0.5)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closing the only connection moves the rows from the log into the file, so the copy of
        // that one file below is complete.
        sqlite3_close(db);
    }
    // Read as it is where it cannot be written, and summed at its first writable open.
    std::string ro = dir + "/ro";
    fs::create_directories(ro);
    fs::copy_file(File(), ro + "/prefs.sqlite3");
    {
        FaultVfs vfs;
        FaultVfs::SetReadOnlyDir(ro);
        EXPECT_FALSE(Prefs::Open(ro));
        EXPECT_EQ(Prefs::GetInt("coin"), 120);
        EXPECT_EQ(Prefs::GetString("nickName"), "batter");
        // Closed inside the block, so that no connection outlives the file system it was opened
        // on.
        Prefs::Close();
        FaultVfs::SetReadOnlyDir("");
    }
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNone);
    EXPECT_EQ(Prefs::GetInt("coin"), 120);
    EXPECT_EQ(Prefs::GetString("nickName"), "batter");
    EXPECT_EQ(Prefs::GetFloat("sp"), 0.5f);
    Prefs::Close();
    // Summed at that first open: a flip now shows.
    std::string bytes = Bytes(File());
    size_t at = bytes.find("batter");
    ASSERT_NE(at, std::string::npos);
    // Flips "b" to a backquote. With the copy removed below, the old text cannot be restored and
    // the sum is what gives the change away.
    bytes[at] ^= 2;
    Put(File(), bytes);
    fs::remove(File() + ".backup");
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kDamaged);
    EXPECT_EQ(Prefs::GetString("nickName", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("coin"), 120);
}

TEST_F(PrefsDamageTest, WhatIsNotARegularFileIsNeverOpened) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& p) { fs::create_directories(p); }},
        {"a FIFO as its log",
         [](const std::string& p) {
             // The file is replaced by an empty regular one, so the log is the only thing here
             // that is not a regular file.
             std::ofstream(p) << "";
             ASSERT_EQ(mkfifo((p + "-wal").c_str(), 0600), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Saved(3);
        // Only the file goes; the copy beside it stays and supplies the three values read below.
        fs::remove(File());
        c.make(File());
        EXPECT_FALSE(Prefs::Open(dir));  // returns: a FIFO's open would wait for a writer
        EXPECT_TRUE(Prefs::IsInMemory());
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNotKept);
        // The session goes on from the last copy.
        EXPECT_EQ(Kept(3), 3);
        EXPECT_EQ(Prefs::GetInt("coin"), 29772);
        Prefs::SetInt("coin", 3);
        EXPECT_EQ(Prefs::GetInt("coin"), 3);
        Prefs::Close();
    }
}
