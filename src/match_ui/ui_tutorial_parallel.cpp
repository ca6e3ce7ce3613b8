#include "match_ui/ui_tutorial_parallel.h"

#include "match_ui/child_lookup.h"
#include "match_ui/tutorial_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[UiTutorialParallel]";
}

void UiTutorialParallel::Awake() {
    Init();
}

void UiTutorialParallel::Init() {
    if (initialised_) return;
    initialised_ = true;
    Tutorial1R = FindChildComponent<TutorialController>(*this, kTag, "Tutorial1R");
    Tutorial1L = FindChildComponent<TutorialController>(*this, kTag, "Tutorial1L");
    Tutorial2Ufo = FindChildComponent<TutorialController>(*this, kTag, "Tutorial2Ufo");
    Tutorial2Bat = FindChildComponent<TutorialController>(*this, kTag, "Tutorial2Bat");
    Tutorial2Ball = FindChildComponent<TutorialController>(*this, kTag, "Tutorial2Ball");
}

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

void UiTutorialParallel::ShowTutorial(int num) {
    Init();
    TutorialController::ShowAll(Step(num));
}

void UiTutorialParallel::HideTutorial(int num) {
    Init();
    TutorialController::HideAll(Step(num));
}

}  // namespace game
