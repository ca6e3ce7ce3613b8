#include "match_ui/ui_tutorial_controller.h"

#include "match_ui/tutorial_controller.h"
#include "platform/scene/bind.h"

namespace game {

void UiTutorialController::Awake() {
    Init();
}

void UiTutorialController::Init() {
    if (initialised_) return;
    initialised_ = true;
    Tutorial1 = sb::Bind<TutorialController>(this, "Tutorial1");
    Tutorial2Ufo = sb::Bind<TutorialController>(this, "Tutorial2Ufo");
    Tutorial2Bat = sb::Bind<TutorialController>(this, "Tutorial2Bat");
    Tutorial2Ball = sb::Bind<TutorialController>(this, "Tutorial2Ball");
    Tutorial3 = sb::Bind<TutorialController>(this, "Tutorial3");
}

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

void UiTutorialController::ShowTutorial(int num) {
    Init();
    TutorialController::ShowAll(Step(num));
}

void UiTutorialController::HideTutorial(int num) {
    Init();
    TutorialController::HideAll(Step(num));
}

}  // namespace game
