/*
 * Puts the component types of the title into the registry list "title", so that scene files can
 * name them; a type left out of the list would not be registered here.
 */
#include "title/title_components.h"

#include "platform/scene/registry.h"
#include "title/op_animation_controller.h"
#include "title/op_animation_kx_subtitle.h"
#include "title/run_animation_ufo_controller.h"
#include "title/title_controller.h"
#include "title/window_update_controller.h"
#include "widgets/transition_black_controller.h"

namespace game {

void RegisterTitleComponents() {
    sb::registry::List list("title");
    list.Add<TitleController>();
    list.Add<RunAnimationUfoController>();
    list.Add<WindowUpdateController>();
    list.Add<OpAnimationController>();
    list.Add<OpAnimationKXSubtitle>();
}

}  // namespace game
