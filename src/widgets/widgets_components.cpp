/*
 * Adds the widget component types to one registry list named "widgets", so that scene files can
 * refer to them.
 */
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
#include "widgets/transition_black_controller.h"
#include "widgets/txt_controller.h"

namespace game {

void RegisterWidgetsComponents() {
    // A new widget that scenes are to name needs its own Add line below and its header above.
    sb::registry::List list("widgets");
    list.Add<CameraController>();
    list.Add<TabletCanvas>();
    list.Add<NumberController>();
    list.Add<CoinViewController>();
    list.Add<SimpleAnimation>();
    list.Add<OnOffToggleController>();
    list.Add<TxtController>();
    list.Add<TransitionBlackController>();
    // Registered beside its base TxtController, because the two take their language from different
    // places and a scene has to choose between them.
    list.Add<TitleTextController>();
    list.Add<TitleTextManager>();
    list.Add<GameTxtManager>();
    list.Add<FukidashiController>();
    list.Add<AdNotReadyYet>();
    list.Add<MissionViewController>();
    list.Add<NextRestTime>();
}

}  // namespace game
