/*
 * Passes a step number to the overlays that the subclass returns for it, skipping null entries
 * when showing and hiding.
 */
#include "match_ui/tutorial_canvas.h"

#include "match_ui/tutorial_controller.h"

namespace game {

void TutorialCanvas::Configure(const sb::Settings&) {
    BindOverlays();
}

void TutorialCanvas::ShowTutorial(int num) {
    for (TutorialController* t : Step(num))
        if (t) t->Show();
}

void TutorialCanvas::HideTutorial(int num) {
    for (TutorialController* t : Step(num))
        if (t) t->Hide();
}

}  // namespace game
