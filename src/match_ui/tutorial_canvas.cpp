#include "match_ui/tutorial_canvas.h"

#include "match_ui/tutorial_controller.h"

namespace game {

void TutorialCanvas::Awake() {
    Init();
}

void TutorialCanvas::Init() {
    if (initialised_) return;
    initialised_ = true;
    BindOverlays();
}

void TutorialCanvas::ShowTutorial(int num) {
    Init();
    for (TutorialController* t : Step(num))
        if (t) t->Show();
}

void TutorialCanvas::HideTutorial(int num) {
    Init();
    for (TutorialController* t : Step(num))
        if (t) t->Hide();
}

}  // namespace game
