#include "home/shell/home_shell_components.h"

#include "home/shell/daily_reward_counter.h"
#include "home/shell/first_parallel_animation.h"
#include "home/shell/footer_controller.h"
#include "home/shell/footer_tutorial.h"
#include "home/shell/header_controller.h"
#include "home/shell/home_controller.h"
#include "home/shell/home_txt_manager.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_close_only.h"
#include "home/shell/window_error.h"
#include "home/shell/window_notice_controller.h"
#include "home/shell/window_powerup.h"
#include "home/shell/window_rategame_controller.h"
#include "home/shell/window_setting_controller.h"
#include "home/shell/window_ui_controller.h"
#include "platform/scene/registry.h"

namespace game {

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
    list.Add<WindowSettingController>();
    list.Add<HomeTxtManager>();
    list.Add<FirstParallelAnimation>();
}

}  // namespace game
