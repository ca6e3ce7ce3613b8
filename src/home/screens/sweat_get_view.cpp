/*
 * Shows a number that rises, fades in and out, and then hides itself. Show starts three tweens;
 * the end of the move, tw1, calls OnHide, which stops the others and deactivates the object.
 */
#include "home/screens/sweat_get_view.h"

#include <array>

#include "home/screens/digit_row.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/number_controller.h"

namespace game {

void SweatGetView::Configure(const sb::Settings&) {
    Num1 = NumberController::FindPlace(*this, "[SweatGetView]", "Num1");
    Num10 = NumberController::FindPlace(*this, "[SweatGetView]", "Num10");
    Num100 = NumberController::FindPlace(*this, "[SweatGetView]", "Num100");
    cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
}

void SweatGetView::Awake() {
    gameObject()->SetActive(false);
}

void SweatGetView::Stop() {
    for (sb::TweenRef* t : {&tw1, &tw2, &tw3}) {
        if (*t) (*t)->Kill();
        t->reset();
    }
}

void SweatGetView::Show(int num) {
    // Tweens left from an earlier Show would otherwise keep running, and the old move would hide
    // the new number early.
    Stop();
    gameObject()->SetActive(true);
    if (cg_) cg_->SetAlpha(0);
    const std::array<NumberController*, 3> places = {Num100, Num10, Num1};
    digit_row::FillFromLeft(places, num);
    // The digit count selects the start position: 12 has two digits and starts at pos10.
    const int d = NumberController::DigitCount(std::min(num, digit_row::Capacity(3)));
    const sb::Vec3 start = d == 1 ? pos1 : d == 2 ? pos10 : pos100;
    transform().localPosition = start;
    tw1 = sb::tween::LocalMove(gameObject(), {start.x, start.y + kRise, start.z}, kRiseSeconds);
    tw1->OnComplete([this] { OnHide(); });
    if (cg_) {
        tw2 = sb::ui::Fade(cg_, 1, kFade);
        tw3 = sb::ui::Fade(cg_, 0, kFade);
        // The delay of 2.2 plus the fade of 0.3 ends with the 2.5 second rise.
        tw3->SetDelay(kFadeOutDelay);
    }
}

void SweatGetView::OnHide() {
    Stop();
    gameObject()->SetActive(false);
}

}  // namespace game
