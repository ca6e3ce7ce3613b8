/*
 * Gives the home shell tests a fixture that opens the home scene and collects the controllers they
 * work with. OpenHome has to run first, because the other helpers and the tests reach the scene
 * through the pointers it fills. The helpers then press buttons, test what is visible and read the
 * coin total back from the displayed digits.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "home/screens/gym_ui_controller.h"
#include "home/screens/map_fixture.h"
#include "home/screens/map_ui_controller.h"
#include "home/screens/stamina_count_controller.h"
#include "home/screens/stamina_gauge_controller.h"
#include "home/screens/weapon_ui_controller.h"
#include "home/screens/window_daily_reward.h"
#include "home/screens/window_mission_controller.h"
#include "home/shell/daily_reward_counter.h"
#include "home/shell/footer_controller.h"
#include "home/shell/header_controller.h"
#include "home/shell/home_controller.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_close_only.h"
#include "home/shell/window_error.h"
#include "home/shell/window_notice_controller.h"
#include "home/shell/window_powerup.h"
#include "home/shell/window_rategame_controller.h"
#include "home/shell/window_ui_controller.h"
#include "platform/core/trace.h"
#include "platform/system/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "widgets/coin_view_controller.h"
#include "widgets/next_rest_time.h"
#include "widgets/number_controller.h"

namespace game::test {

// The shipped home scene under its controller.
class HomeShellTest : public MapTest {
  protected:
    // The hook is handed on to Open, for a test that has to prepare state before the scene starts.
    void OpenHome(const std::function<void()>& beforeStart = {}) {
        Open(true, beforeStart);
        home = sb::World::Find("HomeController")->GetComponent<HomeController>();
        ASSERT_NE(home, nullptr);
        hud = home->uiHudController;
        footer = hud->footerController;
        windows = home->uiWindowController;
        ASSERT_NE(footer, nullptr);
        ASSERT_NE(windows, nullptr);
    }
    // The saved state read again with the mission tables loaded, as the title leaves it.
    void ReadWithMissions() {
        // The order matters: the tables need some frames to arrive, the saved state is read after
        // that, and the map is opened again because it was first built from the earlier state.
        gm->LoadMasterData();
        Frames(sb::Assets::kLatencyFrames + 1);
        gm->SaveDataLoad();
        home->OpenMap();
        Frames(1);
    }
    // A null component counts as hidden.
    static bool Shown(sb::Component* c) { return c && c->gameObject()->activeSelf(); }
    static void Press(sb::Button* b) {
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }
    // Adds up the visible digits by place: 1, 2, 3 and 4 from the units upward give 1 + 20 + 300 +
    // 4000 = 4321. A hidden digit adds nothing, but the place value still moves on.
    int Coins() const {
        auto* view = hud->headerController->coinViewController;
        int v = 0, place = 1;
        for (NumberController* n : {view->n1, view->n10, view->n100, view->n1000, view->n10000,
                                    view->n100000, view->n1000000, view->n10000000}) {
            if (n->gameObject()->activeSelf()) v += n->shown() * place;
            place *= 10;
        }
        return v;
    }

    HomeController* home = nullptr;
    UiHudController* hud = nullptr;
    FooterController* footer = nullptr;
    WindowUiController* windows = nullptr;
};

}  // namespace game::test
