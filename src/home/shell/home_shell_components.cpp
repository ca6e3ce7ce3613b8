/*
 * Adds the component types of the home shell to the scene registry under one list, "home/shell".
 * The includes are there because each Add names a concrete type, which takes its full definition.
 */
#include "home/shell/home_shell_components.h"

#include "home/shell/daily_reward_counter.h"
#include "home/shell/first_parallel_animation.h"
#include "home/shell/footer_controller.h"
#include "home/shell/footer_tutorial.h"
#include "home/shell/header_controller.h"
#include "home/shell/high_score_num.h"
#include "home/shell/home_controller.h"
#include "home/shell/home_txt_manager.h"
#include "home/shell/ranking_scroll.h"
#include "home/shell/ranking_scroll_unit.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_close_only.h"
#include "home/shell/window_error.h"
#include "home/shell/window_notice_controller.h"
#include "home/shell/window_powerup.h"
#include "home/shell/window_ranking.h"
#include "home/shell/window_ranking_set_name.h"
#include "home/shell/window_rategame_controller.h"
#include "home/shell/window_setting_controller.h"
#include "home/shell/window_ui_controller.h"
#include "home/shell/your_rank.h"
#include "platform/scene/registry.h"

namespace game {

// A new component that scene files name needs its include above and its own Add line here;
// compiling the class alone does not put it on the list. HomeWindow has no line, being the shared
// base of small windows and not a component of its own. The call has to come before a scene that
// uses these types is loaded.
void RegisterHomeShellComponents() {
    sb::registry::List list("home/shell");
    list.Add<HomeController>();
    list.Add<UiHudController>();
    list.Add<HeaderController>();
    list.Add<FooterController>();
    list.Add<FooterTutorial>();
    list.Add<WindowUiController>();
    list.Add<WindowCloseOnly>();
    list.Add<WindowError>();
    list.Add<WindowNoticeController>();
    list.Add<WindowRategameController>();
    list.Add<DailyRewardCounter>();
    list.Add<WindowPowerup>();
    list.Add<WindowRanking>();
    list.Add<WindowRankingSetName>();
    list.Add<YourRank>();
    list.Add<RankingScroll>();
    list.Add<RankingScrollUnit>();
    list.Add<HighScoreNum>();
    list.Add<WindowSettingController>();
    list.Add<HomeTxtManager>();
    list.Add<FirstParallelAnimation>();
}

}  // namespace game
