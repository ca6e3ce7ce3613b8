#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "common/game_content_test.h"
#include "game_components.h"
#include "home/screens/map_scroll_controller.h"
#include "home/screens/map_scroll_parallel.h"
#include "home/screens/map_stage_controller.h"
#include "home/screens/map_ui_controller.h"
#include "home/screens/on_off_change.h"
#include "home/screens/stage_detail_controller.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/render/text_table.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"
#include "state/game_manager.h"
#include "widgets/simple_animation.h"

namespace game::test {

// The shipped map screen without its driver, with a game manager whose record comes from the
// store as the test fills it, and the sound manager on the silent backend. Tests play the home
// shell's part by calling the hub.
class MapTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::audio::Shutdown();
        sb::audio::Init(true);
        sb::Assets::Reset();
        sb::TextTable::Reload();
        game::RegisterComponents();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::SystemInfo::SetLocaleOverride("en_US");
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        sb::Screen::SetSize(540, 960);
    }
    void TearDown() override {
        GameContentTest::TearDown();
        sb::SystemInfo::SetLocaleOverride("");
        sb::Time::SetTimeScale(1);
    }

    // Loads the screen over the saved state written so far; with `withHome`, under the home
    // controller, after `beforeStart` has run on the managers.
    void Open(bool withHome = false, const std::function<void()>& beforeStart = {}) {
        std::string text;
        ASSERT_TRUE(sb::paths::ReadText("scenes/MapScene.json", text));
        nlohmann::json doc = nlohmann::json::parse(text);
        nlohmann::json objs = nlohmann::json::array();
        for (const auto& o : doc["objects"])
            if ((withHome || o["name"] != "HomeController") && o["name"] != "StaminaManager")
                objs.push_back(o);
        doc["objects"] = objs;
        std::string err;
        ASSERT_TRUE(sb::World::LoadSceneFromText("MapScene", doc.dump(), &err)) << err;
        // The managers outlive a scene load, as they do in the game.
        gm = sb::World::FindObjectOfType<GameManager>();
        if (!gm) gm = sb::World::CreateObject("GameManager")->AddComponent<GameManager>();
        gm->SaveDataLoad();
        sm = sb::World::FindObjectOfType<SoundManager>();
        if (!sm) sm = sb::World::CreateObject("SoundManager")->AddComponent<SoundManager>();
        if (beforeStart) beforeStart();
        Frames(sb::Assets::kLatencyFrames + 1);
        hub = sb::World::Find("Canvas")->FindDeep("MapUi")->GetComponent<MapUiController>();
        ASSERT_NE(hub, nullptr);
        normal = hub->mapScrollController;
        parallel = hub->mapScrollParallel;
        detail = hub->stageDetailController;
    }

    GameData& g() { return *gm->gameData; }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static void Tap(MapStageController* node) { node->OnPointerClick({}); }
    // Effects sounding now.
    int Sounding() const {
        int n = 0;
        for (auto* s : sm->seSources()) n += s->isPlaying();
        return n;
    }
    static bool Active(const std::string& path) {
        sb::GameObject* o = sb::World::Find(path);
        return o && o->activeInHierarchy();
    }

  public:
    GameManager* gm = nullptr;
    SoundManager* sm = nullptr;
    MapUiController* hub = nullptr;
    MapScrollController* normal = nullptr;
    MapScrollParallel* parallel = nullptr;
    StageDetailController* detail = nullptr;
};

}  // namespace game::test
