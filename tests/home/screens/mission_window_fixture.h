/*
 * Gives tests of home windows a common stage: SetUp prepares an empty scene and a fresh store,
 * Build adds the managers and the window, and the helpers find, check and press its parts by path.
 * Build must run before the helpers, since gm, sound and window are null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "audio/sound_manager.h"
#include "common/game_content_test.h"
#include "game_components.h"
#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/render/text_table.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "widgets/number_controller.h"

namespace game::test {

// A home window template on a canvas over an empty in-memory store, with the game manager and
// the sound manager (its clips loaded), woken by one frame.
class HomeWindowTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::TextTable::Reload();
        sb::InputFeed::Reset();
        // Switching to the in-memory store comes first, so that DeleteAll clears that store and
        // not one kept on disk.
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::Screen::SetSize(540, 960);
        game::RegisterComponents();
        sb::World::NewEmptyScene("Home");
    }
    void TearDown() override {
        sb::InputFeed::Reset();
        GameContentTest::TearDown();
    }

    void Build(const std::string& templateName) {
        // Both managers exist, and the loading frames have passed, before the window is created,
        // so its first frame can already use them.
        gm = sb::World::CreateObject("GameManager")->AddComponent<GameManager>();
        sound = sb::World::CreateObject("SoundManager")->AddComponent<SoundManager>();
        Frames(sb::Assets::kLatencyFrames);
        window = sb::World::Instantiate(templateName);
        ASSERT_TRUE(window);
        Frames(1);
    }

    sb::GameObject* Obj(sb::GameObject* root, const std::string& path) const {
        sb::GameObject* o = path.empty() ? root : root->Find(path);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A wrong path is recorded as a failure and gives null; an empty path means the
        // root itself.
        EXPECT_TRUE(o) << path;
        return o;
    }
    sb::GameObject* Obj(const std::string& path) const { return Obj(window, path); }
    bool Shown(sb::GameObject* root, const std::string& path) const {
        return Obj(root, path)->activeSelf();
    }
    bool Shown(const std::string& path) const { return Shown(window, path); }
    // A press as the player makes it, on a shown button.
    void Press(sb::GameObject* root, const std::string& path) {
        sb::GameObject* o = Obj(root, path);
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        o->GetComponent<sb::Button>()->onClick.Invoke();
    }
    void Press(const std::string& path) { Press(window, path); }
    std::string LastSe() const { return sound->lastSe() ? sound->lastSe()->sName : ""; }

    GameManager* gm = nullptr;
    SoundManager* sound = nullptr;
    sb::GameObject* window = nullptr;
};

}  // namespace game::test
