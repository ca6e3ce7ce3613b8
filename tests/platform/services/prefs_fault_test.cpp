/*
 * Drives the store through FaultVfs, which refuses writes or makes a folder read-only, and
 * compares three views of the same data: what the getters return, what the trace claims was
 * stored, and what OnDisk finds in the file. Refused writes are held in memory and tried again as
 * Prefs::Tick is called, so the tests tick many times before they expect the held count to drop.
 * The last test uses no refusal but overwrites a page of the closed file.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

#include "fault_vfs.h"
#include "platform/prefs/prefs.h"
#include "services_fixture.h"

using namespace sb;
namespace fs = std::filesystem;

class PrefsFaultTest : public PrefsFileTest {
  public:
    // What another reader finds in the file itself.
    std::map<std::string, std::string> OnDisk() const {
        // Reads over a connection of its own, past anything the store still holds in memory. The
        // cast gives each type as text, 1 as "1" and 28.5 as "28.5". If the table cannot be read,
        // the statement stays null, the first step returns no row and the map is empty.
        std::map<std::string, std::string> out;
        sqlite3* db = nullptr;
        sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    // A member of the fixture, so it is in place before SetUp runs and is destroyed only after
    // TearDown.
    FaultVfs vfs;
};

TEST_F(PrefsFaultTest, WritesRefusedForAWhileAreStoredLaterAndTracedOnlyThen) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("coin", 1);
    int errors = log::ErrorCount();
    // The disk is full for the next 40 writes of the file system, then has room again.
    FaultVfs::FailWrites(40);
    std::map<std::string, std::string> written;
    for (int i = 0; i < 30; ++i) {
        std::string key = "k" + std::to_string(i % 7);
        if (i % 3 == 0) {
            Prefs::SetInt(key, i);
        } else if (i % 3 == 1) {
            Prefs::SetFloat(key, i + 0.5f);
        } else {
            Prefs::SetString(key, "s" + std::to_string(i));
        }
        // The text expected from both SQLite's cast and the trace. The type follows i % 3 and the
        // key i % 7, so a key changes type between writes: k0 ends with i = 28 as "28.5", k1 with
        // i = 29 as "s29". Halves are exact in a float, so no rounding shows.
        written[key] = i % 3 == 0   ? std::to_string(i)
                       : i % 3 == 1 ? std::to_string(i) + ".5"
                                    : "s" + std::to_string(i);
        // "coin" was written before the disk filled up, so this delete has to reach the file as
        // well, or the old row would show up at the end.
        if (i == 10) Prefs::DeleteKey("coin");
        // Every value reads back as written, held or stored.
        EXPECT_TRUE(Prefs::HasKey(key));
        for (int f = 0; f < 20; ++f) Prefs::Tick();
    }
    EXPECT_GT(FaultVfs::FailedWrites(), 0);
    while (Prefs::HeldWrites() > 0 && FaultVfs::FailedWrites() < 40) Prefs::Tick();
    // The loop above ends when nothing is held or all 40 refusals are used up; in the second case
    // these ticks give the store time to try again.
    for (int f = 0; f < 60; ++f) Prefs::Tick();
    EXPECT_EQ(Prefs::HeldWrites(), 0);
    EXPECT_EQ(log::ErrorCount(), errors + 1);  // said once, not once a write

    Prefs::Close();
    // Every traced write is in the file, with the last value traced for its key.
    std::map<std::string, std::string> traced;
    for (const auto& e : Trace("pref")) {
        std::string key = e["key"];
        // Later records overwrite earlier ones, which leaves the last value per key. Strings are
        // taken as they are because dump would put quotes around them.
        traced[key] = e["value"].is_string() ? e["value"].get<std::string>() : e["value"].dump();
    }
    auto disk = OnDisk();
    EXPECT_FALSE(disk.count("coin"));
    for (const auto& [key, value] : written) {
        EXPECT_EQ(disk[key], value) << key;
        EXPECT_EQ(traced[key], value) << key;
    }
}

TEST_F(PrefsFaultTest, ADiskThatStaysFullIsNeverReportedAsStored) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("coin", 1);
    size_t before = Trace("pref").size();
    FaultVfs::FailWrites(-1);
    Prefs::SetInt("coin", 2);
    Prefs::SetString("name", "x");
    for (int f = 0; f < 200; ++f) Prefs::Tick();
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("coin"), 2);  // the game goes on with what it wrote
    EXPECT_EQ(Trace("pref").size(), before);
    // Counted after the ticks and Save, so errors already logged for the full disk are left out
    // and the one expected below comes from Close alone.
    int errors = log::ErrorCount();
    Prefs::Close();  // the loss is said when it is final
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    FaultVfs::FailWrites(0);
    // The file keeps the last value that was really stored, not the 2 that the getters returned.
    EXPECT_EQ(OnDisk()["coin"], "1");
}

TEST_F(PrefsFaultTest, AReadOnlyFolderReadsTheLatestCommitsOfTheLog) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("stamina", 3);
    Prefs::Save();
    Prefs::SetInt("stamina", 9);
    Prefs::SetString("staminaTime", "2026-12-26T09:00:00");
    // The files as a killed process leaves them: the last commits only in the log.
    std::string ro = dir + "/ro";
    fs::create_directories(ro);
    fs::copy_file(File(), ro + "/prefs.sqlite3");
    fs::copy_file(File() + "-wal", ro + "/prefs.sqlite3-wal");
    Prefs::Close();
    // With an empty log the file alone would answer, and the test would say nothing about reading
    // commits from the log.
    ASSERT_GT(fs::file_size(ro + "/prefs.sqlite3-wal"), 0u);

    auto files = [&] {
        std::map<std::string, std::uintmax_t> out;
        // Name and size are enough to show a file that was created, removed, grown or cut.
        for (const auto& e : fs::directory_iterator(ro)) out[e.path().filename()] = e.file_size();
        return out;
    };
    const auto before = files();

    FaultVfs::SetReadOnlyDir(ro);
    // SQLite normally wants a shared-memory file beside the log even for reading, and none can be
    // made here. A stamina of 3 would mean that the log was ignored.
    EXPECT_FALSE(Prefs::Open(ro));
    EXPECT_TRUE(Prefs::IsInMemory());
    EXPECT_EQ(Prefs::GetInt("stamina"), 9);
    EXPECT_EQ(Prefs::GetString("staminaTime"), "2026-12-26T09:00:00");
    // Nothing was made there, not even the log's shared-memory index, and nothing changed.
    EXPECT_EQ(files(), before);
    Prefs::Close();
    EXPECT_EQ(files(), before);
}

TEST_F(PrefsFaultTest, ADamagedStoreKeepsTheRowsThatCanStillBeRead) {
    ASSERT_TRUE(Prefs::Open(dir));
    auto value = [](int i) {
        return "progress of key " + std::to_string(i) + " " + std::string(20, 'x');
    };
    for (int i = 0; i < 74; ++i) Prefs::SetString("key" + std::to_string(i), value(i));
    Prefs::Close();
    // One leaf page of the table is overwritten with noise.
    long page = 0, leaves = 0;
    {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_stmt* st = nullptr;
        // The filter on the name leaves out the index on the key, which dbstat lists under its own
        // name, so the page chosen holds table rows.
        sqlite3_prepare_v2(db,
                           "SELECT pageno, count(*) OVER () FROM dbstat WHERE name = 'prefs' AND "
                           "pagetype = 'leaf' ORDER BY pageno",
                           -1, &st, nullptr);
        std::vector<long> pages;
        while (sqlite3_step(st) == SQLITE_ROW) pages.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        ASSERT_GE(pages.size(), 3u);
        // Sets the loss allowed below. With 5 leaves, 74 / 4 gives 18, so at least 56 values must
        // remain; dividing by one leaf fewer allows for a last leaf that is only partly filled.
        leaves = static_cast<long>(pages.size());
        page = pages[pages.size() / 2];
    }
    {
        std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers pages from 1, so page 5 starts at byte 4096. Opening for both reading and
        // writing keeps the rest of the file, which writing alone would empty.
        f.seekp((page - 1) * 1024);
        std::string noise(1024, '\xA5');
        f.write(noise.data(), 1024);
    }
    int errors = log::ErrorCount();
    EXPECT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_TRUE(fs::exists(File() + ".broken-1"));
    int kept = 0;
    for (int i = 0; i < 74; ++i) {
        std::string v = Prefs::GetString("key" + std::to_string(i));
        if (v.empty()) continue;
        EXPECT_EQ(v, value(i));
        ++kept;
    }
    // Only the rows of the bad page are gone.
    EXPECT_GE(kept, 74 - 74 / (leaves - 1)) << kept << " of 74 kept, " << leaves << " leaves";
    // At least one row must be missing, or the noise did not hit live data.
    EXPECT_LT(kept, 74);
    EXPECT_TRUE(Prefs::IntegrityCheck());
}
