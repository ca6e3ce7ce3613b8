/*
 * Shows the ball number as two digits beside one of four limit marks. OnSubtreeConfigured hides
 * all marks but the normal one, Init picks the mark of the mode, and MaxCountPlus later swaps it
 * for its plus form. SetNum is independent of the marks and starts the slide again on each call.
 */
#include "match_ui/ball_count_controller.h"

#include <algorithm>

#include "match_ui/display_helpers.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[BallCountController]";
}

void BallCountController::Configure(const sb::Settings&) {
    FindDigit(*this, kTag, "BallCountNum1", n1, num1C);
    FindDigit(*this, kTag, "BallCountNum10", n10, num10C);
    rectTransform = gameObject()->GetComponent<sb::RectTransform>();
    MaxCountNum = sb::Bind<sb::Image>(this, "MaxCountNum");
    MaxCountNumParallel = sb::Bind<sb::Image>(this, "MaxCountNumParallel");
    MaxCountNumPlus = sb::Bind<sb::Image>(this, "MaxCountNumPlus");
    MaxCountNumParallelPlus = sb::Bind<sb::Image>(this, "MaxCountNumParallelPlus");
}

void BallCountController::OnSubtreeConfigured() {
    SetShown(MaxCountNumParallel, false);
    SetShown(MaxCountNumPlus, false);
    SetShown(MaxCountNumParallelPlus, false);
}

void BallCountController::Init(bool isParallel) {
    SetShown(MaxCountNum, !isParallel);
    SetShown(MaxCountNumParallel, isParallel);
}

void BallCountController::SetNum(int value) {
    if (!num1C || !num10C) return;
    value = std::clamp(value, 0, kMaxShown);
    // 7 gives tens 0, so the tens digit is hidden and no leading zero shows; 42 gives 4 and 42 -
    // 40 = 2.
    const int tens = value / 10;
    num10C->gameObject()->SetActive(tens > 0);
    if (tens > 0) num10C->SetNum(tens, false);
    num1C->SetNum(value - 10 * tens, false);

    if (rectTransform) SlideIn(*rectTransform, slide_, -1, kSlideSeconds);
}

// Needs the same isParallel as Init: the other value would leave Init's mark showing beside the
// new one.
void BallCountController::MaxCountPlus(bool isParallel) {
    if (isParallel) {
        SetShown(MaxCountNumParallel, false);
        SetShown(MaxCountNumParallelPlus, true);
    } else {
        SetShown(MaxCountNum, false);
        SetShown(MaxCountNumPlus, true);
    }
}

}  // namespace game
