#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/game_content_test.h"
#include "game_components.h"
#include "platform/ads/ads.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/render/text_table.h"
#include "platform/scene/world.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"
#include "platform/ui/pointer_click.h"
#include "state/game_manager.h"

namespace game::test {

// The game's components over an empty store, a loaded game record and the advertising service
// in a chosen outcome; selections and windows are instantiated from their templates.
class MatchUiTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        game::RegisterComponents();
        sb::Ads::Reset();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::SystemInfo::SetLocaleOverride("en_US");
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        sb::Screen::SetSize(540, 960);
        sb::World::NewEmptyScene("Test");
        gm = sb::World::CreateObject("GameManager")->AddComponent<GameManager>();
        gm->SaveDataLoad();
    }
    void TearDown() override {
        sb::Ads::Reset();
        sb::Time::SetTimeScale(1);
        GameContentTest::TearDown();
        sb::SystemInfo::SetLocaleOverride("");
    }

    template <class T>
    T* Open(const std::string& templateName) {
        sb::GameObject* o = sb::World::Instantiate(templateName);
        EXPECT_NE(o, nullptr) << templateName;
        Frames(1);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The advertising service, answering with `outcome`, once it reports ready (or never).
    static void AdsAnswer(sb::AdOutcome outcome) {
        sb::Ads::ForceOutcome(outcome);
        Frames(sb::Ads::kReadyFrames + 2);
    }
    // Long enough for a forced advertisement to show and answer.
    static void AdPlays() { Seconds(static_cast<float>(sb::Ads::kForcedSeconds) + 0.2f); }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static bool Shows(const sb::Component* c) { return c && c->gameObject()->activeSelf(); }
    static void Click(sb::GameObject* o) {
        ASSERT_NE(o, nullptr);
        auto* pc = o->GetComponent<sb::PointerClick>();
        ASSERT_NE(pc, nullptr) << o->name();
        pc->onClick.Invoke();
    }

    GameManager* gm = nullptr;
};

}  // namespace game::test
