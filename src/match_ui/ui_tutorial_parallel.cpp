/*
 * Binds the overlays by object name and groups them by step, with one step for each lane before
 * the shared one.
 */
#include "match_ui/ui_tutorial_parallel.h"

#include "match_ui/tutorial_controller.h"
#include "platform/scene/bind.h"

namespace game {

void UiTutorialParallel::BindOverlays() {
    sb::BindAll(this, {{"Tutorial1R", Tutorial1R},
                       {"Tutorial1L", Tutorial1L},
                       {"Tutorial2Ufo", Tutorial2Ufo},
                       {"Tutorial2Bat", Tutorial2Bat},
                       {"Tutorial2Ball", Tutorial2Ball}});
}

// Steps 1 and 2 hold one overlay each and step 3 holds three; another number gives an empty list.
std::vector<TutorialController*> UiTutorialParallel::Step(int num) const {
    switch (num) {
        case 1:
            return {Tutorial1R};
        case 2:
            return {Tutorial1L};
        case 3:
            return {Tutorial2Ball, Tutorial2Bat, Tutorial2Ufo};
        default:
            return {};
    }
}

}  // namespace game
