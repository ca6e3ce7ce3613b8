#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/prefs.h"
#include "services_fixture.h"

using namespace sb;
namespace fs = std::filesystem;

// A real full disk: a small tmpfs over the data folder (CI runs as root; without the right to
// mount, the test fails and says why).
class PrefsFullDiskTest : public PrefsFileTest {
  protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        data = dir + "/disk";
        fs::create_directories(data);
        if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k") != 0)
            FAIL() << "cannot mount a tmpfs on " << data << " (" << std::strerror(errno)
                   << "): the full-disk cases need root";
        mounted = true;
    }
    void TearDown() override {
        Prefs::Close();
        if (mounted) ::umount2(data.c_str(), MNT_DETACH);
        PrefsFileTest::TearDown();
    }

  public:
    // Takes every free byte of the disk.
    void Fill() {
        std::ofstream f(data + "/filler", std::ios::binary);
        std::string block(4096, 'x');
        while (f.write(block.data(), block.size())) f.flush();
    }
    void Free() { fs::remove(data + "/filler"); }
    size_t Stored() const { return Trace("pref").size(); }

    std::string data;
    bool mounted = false;
};

TEST_F(PrefsFullDiskTest, ADiskFullAtLaunchHoldsTheWritesUntilItHasRoomAgain) {
    struct Case {
        const char* what;
        bool saved;  // a store was there before the disk filled up
    };
    for (const Case& c : {Case{"an existing store", true}, Case{"a first launch", false}}) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(data)) fs::remove_all(e.path());
        if (c.saved) {
            ASSERT_TRUE(Prefs::Open(data));
            Prefs::SetInt("coin", 7);
            Prefs::Close();
        }
        Fill();
        size_t before = Stored();
        Prefs::Open(data);
        EXPECT_EQ(Prefs::GetInt("coin"), c.saved ? 7 : 0);
        for (int i = 0; i < 50; ++i) Prefs::SetInt("stamina", i);
        Prefs::SetString("nickName", "batter");
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNoRoom);
        for (int f = 0; f < 120; ++f) Prefs::Tick();
        // Nothing is claimed stored while the disk refuses it; the game reads what it wrote.
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(Prefs::GetInt("stamina"), 49);
        EXPECT_GT(Prefs::HeldWrites(), 0);

        Free();
        for (int f = 0; f < 61; ++f) Prefs::Tick();
        EXPECT_EQ(Prefs::HeldWrites(), 0);
        EXPECT_FALSE(Prefs::IsInMemory());
        EXPECT_EQ(Stored(), before + 2);
        Prefs::SetInt("coin", 9);
        EXPECT_EQ(Stored(), before + 3);
        Prefs::Close();

        ASSERT_TRUE(Prefs::Open(data));
        EXPECT_EQ(Prefs::GetInt("stamina"), 49);
        EXPECT_EQ(Prefs::GetString("nickName"), "batter");
        EXPECT_EQ(Prefs::GetInt("coin"), 9);
        EXPECT_EQ(Prefs::TakeNotice(), Prefs::Notice::kNone);
        Prefs::Close();
    }
}
