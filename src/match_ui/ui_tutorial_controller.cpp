/*
 * Binds the overlays by object name and hands them out as a list per step number.
 */
#include "match_ui/ui_tutorial_controller.h"

#include "match_ui/tutorial_controller.h"
#include "platform/scene/bind.h"

namespace game {

void UiTutorialController::BindOverlays() {
    sb::BindAll(this, {{"Tutorial1", Tutorial1},
                       {"Tutorial2Ufo", Tutorial2Ufo},
                       {"Tutorial2Bat", Tutorial2Bat},
                       {"Tutorial2Ball", Tutorial2Ball},
                       {"Tutorial3", Tutorial3}});
}

// The pointers are returned as they stand, so an overlay left unbound appears as null in the list.
// Numbers outside 1 to 3 give an empty list.
std::vector<TutorialController*> UiTutorialController::Step(int num) const {
    switch (num) {
        case 1:
            return {Tutorial1};
        case 2:
            return {Tutorial2Ball, Tutorial2Bat, Tutorial2Ufo};
        case 3:
            return {Tutorial3};
        default:
            return {};
    }
}

}  // namespace game
