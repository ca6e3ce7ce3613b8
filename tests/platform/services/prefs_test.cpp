/*
 * Checks the ordinary contract of the store (values, types, defaults and traces across a
 * reopening) and how Open chooses between using a file, moving it aside and running in memory. A
 * file with unusable content is renamed to ".broken-N" and a new store starts, while a file that
 * is only locked stays where it is. Exec changes the file behind the store's back over its own
 * connection, so it is called with the store closed. The full-disk test lowers a limit of the
 * whole process and restores it before checking anything.
 */
#include "platform/prefs/prefs.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "services_fixture.h"

using namespace sb;
namespace fs = std::filesystem;

class PrefsTest : public PrefsFileTest {
  public:
    // Creates the file if there is none, which the case with a table of another shape relies on.
    // The connection is closed at the end, so its changes are in the file and no lock is left when
    // the store opens.
    void Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_F(PrefsTest, ValuesSurviveReopenAndDeletesStick) {
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_FALSE(Prefs::IsInMemory());
    EXPECT_EQ(Prefs::GetInt("coin", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("coin"));
    Prefs::SetInt("coin", 120);
    Prefs::SetInt("coin", -5);
    Prefs::SetFloat("sp", 0.25f);
    Prefs::SetString("nickName", "バッター\n\"quoted\"");
    // An empty string is a stored value and not a missing one: after the reopening HasKey is true
    // and the default "x" is not used.
    Prefs::SetString("empty", "");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("coin"), -5);
    EXPECT_EQ(Prefs::GetFloat("sp"), 0.25f);
    EXPECT_EQ(Prefs::GetString("nickName"), "バッター\n\"quoted\"");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "x"), "");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("coin"));
    EXPECT_EQ(Prefs::GetString("nickName", "d"), "d");
    EXPECT_TRUE(Prefs::IntegrityCheck());
}

TEST_F(PrefsTest, AValueOfAnotherTypeReadsAsTheDefault) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "12");
    // The getters go by the stored type and do not convert. SQLite itself would turn the text "12"
    // into the number 12, but GetInt has to return the default.
    EXPECT_EQ(Prefs::GetFloat("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    // Rows of a save from before the checksums: a type that does not match its value, an int
    // out of range.
    Prefs::Close();
    // Version 0 and null sums make the file look like a save from before the checksums, so the new
    // rows are judged by type and value. 9999999999 is above the int maximum of 2147483647, and
    // type 7 is none of 0, 1 and 2. An integer under the float type is accepted, since 2 converts
    // exactly to 2.0.
    Exec(
        "PRAGMA user_version = 0; UPDATE prefs SET sum = NULL; INSERT INTO prefs (key, type, "
        "value) VALUES ('badInt', 0, 'text'), ('big', 0, 9999999999), ('odd', 7, 1),"
        " ('intAsFloat', 1, 2)");
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("badInt", -1), -1);
    EXPECT_EQ(Prefs::GetInt("big", -1), -1);
    EXPECT_EQ(Prefs::GetInt("odd", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("intAsFloat", -1), 2.0f);
    EXPECT_EQ(Prefs::GetInt("i"), 3);
}

TEST_F(PrefsTest, ExtremeValuesRoundTrip) {
    ASSERT_TRUE(Prefs::Open(dir));
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0};
    for (int v : ints) {
        Prefs::SetInt("k", v);
        EXPECT_EQ(Prefs::GetInt("k"), v);
    }
    // SQLite keeps reals as 8-byte doubles, which hold every float exactly, so equality can be
    // asked for without a tolerance.
    const float floats[] = {std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), -0.0f,
                            std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        Prefs::SetFloat("f", v);
        EXPECT_EQ(Prefs::GetFloat("f"), v);
    }
    // The length is given because a string built from the literal alone would end at the NUL and
    // hold just "a".
    std::string withNul("a\0b", 3);
    Prefs::SetString("s", withNul);
    EXPECT_EQ(Prefs::GetString("s"), withNul);
    // NaN cannot be kept (SQLite stores it as NULL): refused, the old value stays.
    int errors = log::ErrorCount();
    Prefs::SetFloat("f", std::nanf(""));
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    // Infinity was the last float written in the loop above, so it is the value that must survive
    // the refused NaN.
    EXPECT_EQ(Prefs::GetFloat("f"), std::numeric_limits<float>::infinity());
}

TEST_F(PrefsTest, EveryWriteIsTracedWithItsValue) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("coin", 3);
    Prefs::SetFloat("sp", 0.5f);
    Prefs::SetString("lastTime", "2026-12-26T09:00:00");
    auto t = Trace("pref");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]["key"], "coin");
    EXPECT_EQ(t[0]["value"], 3);
    EXPECT_EQ(t[1]["value"], 0.5);
    EXPECT_EQ(t[2]["value"], "2026-12-26T09:00:00");
}

TEST_F(PrefsTest, DamagedFilesAreMovedAsideAndANewStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(PrefsTest&)> damage;
        bool sameBytes = true;  // a sound file of the wrong shape was switched to WAL first
    };
    const Case cases[] = {
        {"not a database",
         [](PrefsTest& t) { std::ofstream(t.File()) << "this is not a database at all"; }},
        {"a table of another shape",
         [](PrefsTest& t) { t.Exec("CREATE TABLE prefs (name TEXT, value)"); }, false},
        {"a truncated file",
         [](PrefsTest& t) {
             Prefs::Open(t.dir);
             for (int i = 0; i < 400; ++i)
                 Prefs::SetString("k" + std::to_string(i), std::string(200, 'x'));
             Prefs::Close();
             // The file is a whole number of 1024-byte pages, so half of it is a multiple of 512;
             // the extra 100 bytes make the cut fall inside a page. The store was closed first so
             // that the rows are in the file and not in its log.
             fs::resize_file(t.File(), fs::file_size(t.File()) / 2 + 100);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder for each case keeps the name at ".broken-1" and leaves no copy from an
        // earlier case to restore from.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage(*this);
        std::string before;
        {
            std::ifstream f(File(), std::ios::binary);
            before.assign(std::istreambuf_iterator<char>(f), {});
        }
        int errors = log::ErrorCount();
        EXPECT_TRUE(Prefs::Open(dir));
        EXPECT_EQ(log::ErrorCount(), errors + 1);
        EXPECT_FALSE(Prefs::IsInMemory());
        Prefs::SetInt("after", 1);
        EXPECT_EQ(Prefs::GetInt("after"), 1);
        Prefs::Close();
        // The damaged bytes are kept under the new name, untouched.
        std::ifstream aside(File() + ".broken-1", std::ios::binary);
        ASSERT_TRUE(aside.good());
        std::string kept(std::istreambuf_iterator<char>(aside), {});
        if (c.sameBytes) {
            // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
            EXPECT_TRUE(kept == before) << "the damaged file was changed";
        } else {
            // SQLite keeps the text of CREATE TABLE as it was written, so finding it identifies
            // the old file even though its header bytes have changed.
            EXPECT_NE(kept.find("CREATE TABLE prefs (name TEXT, value)"), std::string::npos);
        }
    }
    // A second damage does not overwrite the first one kept aside.
    std::ofstream(File()) << "garbage again";
    Prefs::Open(dir);
    EXPECT_TRUE(fs::exists(File() + ".broken-2"));
}

TEST_F(PrefsTest, AnUnwritableFolderRunsInMemoryAndSaysSoOnce) {
    // A path below a regular file cannot be created by any user, while permission bits would not
    // stop root.
    std::ofstream(dir + "/plainfile") << "x";
    int errors = log::ErrorCount();
    EXPECT_FALSE(Prefs::Open(dir + "/plainfile/data"));
    EXPECT_TRUE(Prefs::IsInMemory());
    for (int i = 0; i < 5; ++i) Prefs::SetInt("coin", i);
    EXPECT_EQ(Prefs::GetInt("coin"), 4);
    Prefs::Save();
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    // Each write is traced as one that is not kept.
    auto t = Trace("pref");
    ASSERT_EQ(t.size(), 5u);
    // The fallback is true, so a record without the "kept" field fails the check as well.
    for (const auto& e : t) EXPECT_EQ(e.value("kept", true), false);
}

TEST_F(PrefsTest, ALockedFileIsNotMovedAside) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("coin", 42);
    Prefs::Close();
    // Another program holds an exclusive lock: the file is fine, only not usable now.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                 nullptr);
    EXPECT_FALSE(Prefs::Open(dir));
    EXPECT_TRUE(Prefs::IsInMemory());
    EXPECT_FALSE(fs::exists(File() + ".broken-1"));
    EXPECT_EQ(Prefs::GetInt("coin"), 42);  // what the file holds is still there to read
    Prefs::Close();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // The COMMIT is not enough: in exclusive locking mode a connection keeps its file lock after
    // the transaction, and closing it is what lets the store in.
    sqlite3_close(other);
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("coin"), 42);
}

TEST_F(PrefsTest, AFullDiskDoesNotStopTheStoreWritingToItsFile) {
    ASSERT_TRUE(Prefs::Open(dir));
    for (int i = 0; i < 20; ++i) Prefs::SetInt("early" + std::to_string(i), i);
    // The disk fills up: every file may grow only a little further.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that SQLite can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // The limit holds for each file, not for the folder. The 100 values below come to 100000
    // bytes, more than the 65536 the log may still grow, so it cannot take them all by appending.
    // Only the soft limit is lowered, which lets the process raise it again.
    small.rlim_cur = fs::file_size(File() + "-wal") + 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int errors = log::ErrorCount();
    for (int i = 0; i < 100; ++i)
        Prefs::SetString("late" + std::to_string(i), std::string(1000, 'x'));
    // The limit is restored before the signal handler, since a large write between the two in the
    // other order could end the process. Both come before the checks because they affect every
    // later test.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    // A checkpoint gives the log's room back, so the store keeps writing to its file.
    EXPECT_FALSE(Prefs::IsInMemory());
    EXPECT_LE(log::ErrorCount(), errors + 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Prefs::GetInt("early" + std::to_string(i), -1), i);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Prefs::GetString("late" + std::to_string(i)).size(), 1000u);
    for (int i = 0; i < 60; ++i) Prefs::Tick();
    EXPECT_EQ(Prefs::HeldWrites(), 0);
    // The 20 early and 100 late writes are each traced once, whether stored at once or after being
    // held.
    EXPECT_EQ(Trace("pref").size(), 120u);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Prefs::GetString("late" + std::to_string(i)).size(), 1000u);
}
