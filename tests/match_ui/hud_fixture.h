/*
 * Prepares an empty scene over in-memory saved values and gives the match canvas tests short ways
 * to read that canvas by object path. SetUp readies asset paths, input, saved values and screen
 * size; a test then calls Build, which creates the managers, instantiates the canvas and fills the
 * shared pointers. Until Build has run those pointers are null, and the lookups need the canvas.
 * TearDown puts back the time scale and input, which outlive a single test.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_manager.h"
#include "common/game_content_test.h"
#include "game_components.h"
#include "match_ui/ui_controller.h"
#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/render/text_table.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "widgets/number_controller.h"

namespace game::test {

// The match canvas as the match scene holds it, over an empty in-memory store, with the game
// manager and the sound manager (its clips loaded), created and woken by one frame.
class HudTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::TextTable::Reload();
        sb::InputFeed::Reset();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::Screen::SetSize(540, 960);
        game::RegisterComponents();
        sb::World::NewEmptyScene("Hud");
    }
    void TearDown() override {
        sb::Time::SetTimeScale(1);
        sb::InputFeed::Reset();
        GameContentTest::TearDown();
    }

    // `firstPlay` as saved before the scene starts (0: the first match after installation).
    void Build(int firstPlay = 1) {
        sb::Prefs::SetInt("firstPlay", firstPlay);
        sb::World::CreateObject("GameManager")->AddComponent<GameManager>();
        sound = sb::World::CreateObject("SoundManager")->AddComponent<SoundManager>();
        Frames(sb::Assets::kLatencyFrames);
        canvas = sb::World::Instantiate("match_ui/hud_canvas");
        ASSERT_TRUE(canvas);
        Frames(1);
        ui = canvas->GetComponent<UiController>();
        ASSERT_TRUE(ui);
    }

    // A missing path is recorded as a failure naming that path, and null is returned. Get passes
    // the null on, but Shown and X use the result directly, so they need a path that exists.
    sb::GameObject* Obj(const std::string& path) const {
        sb::GameObject* o = canvas->Find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    // Takes the parents into account, so a child of a hidden gauge counts as hidden; Digits looks
    // at the digit's own flag instead and can read a row under a hidden parent.
    bool Shown(const std::string& path) const { return Obj(path)->activeInHierarchy(); }
    template <class T>
    T* Get(const std::string& path) const {
        sb::GameObject* o = Obj(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    float X(const std::string& path) const { return Obj(path)->transform().localPosition.x; }
    float Value(const std::string& path) const { return Get<sb::Slider>(path)->value(); }
    std::string Sprite(const std::string& path) const { return Get<sb::Image>(path)->sprite(); }
    // The digits a row shows, highest place first ("" when none is shown).
    std::string Digits(const std::string& parent, std::initializer_list<const char*> highFirst) {
        std::string s;
        for (const char* p : highFirst) {
            sb::GameObject* o = Obj(parent + "/" + p);
            // Hidden places are skipped, not written as zeros: with only tens 4 and units 2 active
            // the result is "42". A leading zero left showing would therefore fail a comparison.
            // Each digit must be 0 to 9 for the character sum to hold.
            if (o && o->activeSelf())
                s += static_cast<char>('0' + o->GetComponent<NumberController>()->shown());
        }
        return s;
    }

    sb::GameObject* canvas = nullptr;
    UiController* ui = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace game::test
