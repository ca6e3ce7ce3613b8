#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/game_content_test.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"
#include "state/game_manager.h"
#include "state/state_components.h"
#include "widgets/widgets_components.h"

namespace game::test {

// A fresh engine with the game's content, an empty in-memory store, a fixed virtual clock and
// a game manager whose saved state is loaded (as the title scene leaves it).
class WidgetTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        RegisterStateComponents();
        RegisterWidgetsComponents();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::SystemInfo::SetLocaleOverride("en_US");
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        sb::Screen::SetSize(540, 960);
        sb::World::NewEmptyScene("Test");
    }
    void TearDown() override {
        GameContentTest::TearDown();
        sb::SystemInfo::SetLocaleOverride("");
        sb::Time::SetTimeScale(1);
    }

    GameManager* AddManager() {
        auto* gm = sb::World::CreateObject("GameManager")->AddComponent<GameManager>();
        gm->SaveDataLoad();
        return gm;
    }
    static sb::GameObject* Instantiate(const std::string& name) {
        sb::GameObject* o = sb::World::Instantiate(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace game::test
