#include "match_ui/ui_tutorial_controller.h"

#include "match_ui/child_lookup.h"
#include "match_ui/tutorial_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[UiTutorialController]";
}

void UiTutorialController::Awake() {
    Init();
}

void UiTutorialController::Init() {
    if (initialised_) return;
    initialised_ = true;
    Tutorial1 = FindChildComponent<TutorialController>(*this, kTag, "Tutorial1");
    Tutorial2Ufo = FindChildComponent<TutorialController>(*this, kTag, "Tutorial2Ufo");
    Tutorial2Bat = FindChildComponent<TutorialController>(*this, kTag, "Tutorial2Bat");
    Tutorial2Ball = FindChildComponent<TutorialController>(*this, kTag, "Tutorial2Ball");
    Tutorial3 = FindChildComponent<TutorialController>(*this, kTag, "Tutorial3");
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
