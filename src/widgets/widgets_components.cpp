#include "widgets/widgets_components.h"

#include "platform/scene/registry.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/camera_controller.h"
#include "widgets/coin_view_controller.h"
#include "widgets/fukidashi_controller.h"
#include "widgets/game_txt_manager.h"
#include "widgets/mission_view_controller.h"
#include "widgets/next_rest_time.h"
#include "widgets/number_controller.h"
#include "widgets/on_off_toggle_controller.h"
#include "widgets/simple_animation.h"
#include "widgets/tablet_canvas.h"
#include "widgets/title_text_controller.h"
#include "widgets/title_text_manager.h"
#include "widgets/txt_controller.h"

namespace game {

void RegisterWidgetsComponents() {
    using sb::registry::Register;
    Register<CameraController>("CameraController");
    Register<TabletCanvas>("TabletCanvas");
    Register<NumberController>("NumberController");
    Register<CoinViewController>("CoinViewController");
    Register<SimpleAnimation>("SimpleAnimation");
    Register<OnOffToggleController>("OnOffToggleController");
    Register<TxtController>("TxtController");
    Register<TitleTextController>("TitleTextController");
    Register<TitleTextManager>("TitleTextManager");
    Register<GameTxtManager>("GameTxtManager");
    Register<FukidashiController>("FukidashiController");
    Register<AdNotReadyYet>("AdNotReadyYet");
    Register<MissionViewController>("MissionViewController");
    Register<NextRestTime>("NextRestTime");
}

}  // namespace game
