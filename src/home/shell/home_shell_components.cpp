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

void RegisterHomeShellComponents() {
    using sb::registry::Register;
    Register<HomeController>("HomeController");
    Register<UiHudController>("UiHudController");
    Register<HeaderController>("HeaderController");
    Register<FooterController>("FooterController");
    Register<FooterTutorial>("FooterTutorial");
    Register<WindowUiController>("WindowUiController");
    Register<WindowCloseOnly>("WindowCloseOnly");
    Register<WindowError>("WindowError");
    Register<WindowNoticeController>("WindowNoticeController");
    Register<WindowRategameController>("WindowRategameController");
    Register<DailyRewardCounter>("DailyRewardCounter");
    Register<WindowPowerup>("WindowPowerup");
    Register<WindowRanking>("WindowRanking");
    Register<WindowRankingSetName>("WindowRankingSetName");
    Register<YourRank>("YourRank");
    Register<RankingScroll>("RankingScroll");
    Register<RankingScrollUnit>("RankingScrollUnit");
    Register<HighScoreNum>("HighScoreNum");
    Register<WindowSettingController>("WindowSettingController");
    Register<HomeTxtManager>("HomeTxtManager");
    Register<FirstParallelAnimation>("FirstParallelAnimation");
}

}  // namespace game
