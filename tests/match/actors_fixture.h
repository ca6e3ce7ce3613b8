#pragma once

#include <gtest/gtest.h>

#include <string>

#include "audio/audio_components.h"
#include "audio/sound_manager.h"
#include "common/game_content_test.h"
#include "match/match_components.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "state/game_manager.h"
#include "state/state_components.h"

namespace game::test {

// A fresh engine over the game's content, generated actors included, with the match's
// component types and an empty scene to place the managers in.
class ActorsTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::audio::Init(true);
        sb::Assets::Reset();
        RegisterAudioComponents();
        RegisterMatchComponents();
        sb::World::NewEmptyScene("Test");
    }
    void TearDown() override {
        sb::Time::SetTimeScale(1);
        GameContentTest::TearDown();
        sb::Assets::Reset();
        sb::audio::Shutdown();
    }

    // One of the generated holders ("pitcher_manager", "ufo_manager", ...) with its component.
    template <class T>
    static T* Holder(const std::string& name) {
        sb::GameObject* o = sb::World::Instantiate("match/" + name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The sound service with the game's effects loaded.
    static SoundManager* AddSound() {
        auto* sm = sb::World::CreateObject("SoundManager")->AddComponent<SoundManager>();
        Frames(sb::Assets::kLatencyFrames + 1);
        EXPECT_TRUE(sm->isLoadedSe);
        return sm;
    }
    // The game-wide manager over an empty in-memory store (a first launch).
    static GameManager* AddGameManager() {
        RegisterStateComponents();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        auto* gm = sb::World::CreateObject("GameManager")->AddComponent<GameManager>();
        gm->SaveDataLoad();
        return gm;
    }
    static std::string LastSe(SoundManager* sm) { return sm->lastSe() ? sm->lastSe()->sName : ""; }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace game::test
