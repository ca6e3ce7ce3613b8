/*
 * Shows a ball number of up to three digits and keeps it centred. SetNum clamps and splits the
 * number, hides the leading places it does not need, moves the shown digits to the positions kept
 * for that length, and then slides the panel in.
 */
#include "match_ui/ball_count_revenge_controller.h"

#include <algorithm>

#include "match_ui/display_helpers.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[BallCountRevengeController]";

void PlaceX(NumberController* n, int x) {
    n->transform().localPosition.x = static_cast<float>(x);
}
}  // namespace

void BallCountRevengeController::Configure(const sb::Settings&) {
    FindDigit(*this, kTag, "BallCountNum1", n1, num1C);
    FindDigit(*this, kTag, "BallCountNum10", n10, num10C);
    FindDigit(*this, kTag, "BallCountNum100", n100, num100C);
    rectTransform = gameObject()->GetComponent<sb::RectTransform>();
}

void BallCountRevengeController::SetNum(int value) {
    if (!num1C || !num10C || !num100C) return;
    value = std::clamp(value, 0, kMaxShown);
    // Visibility follows the length, not the digit itself: 305 splits into 3, 0 and 5, and its
    // middle 0 still shows because digits is 3.
    const int digits = NumberController::DigitCount(value);
    const int hundreds = value / 100;
    const int tens = (value - 100 * hundreds) / 10;
    const int units = value - 100 * hundreds - 10 * tens;

    num100C->gameObject()->SetActive(digits > 2);
    if (digits > 2) num100C->SetNum(hundreds, false);
    num10C->gameObject()->SetActive(digits > 1);
    if (digits > 1) num10C->SetNum(tens, false);
    num1C->SetNum(units, false);
    if (digits == 3) {
        PlaceX(num1C, x3[0]);
        PlaceX(num10C, x3[1]);
        PlaceX(num100C, x3[2]);
    } else if (digits == 2) {
        // The lists hold positions units first: with the default x2, 57 puts the 7 at 8 and the 5
        // at 0.
        PlaceX(num1C, x2[0]);
        PlaceX(num10C, x2[1]);
    } else {
        PlaceX(num1C, x1);
    }

    if (rectTransform) SlideIn(*rectTransform, slide_, -1, kSlideSeconds);
}

}  // namespace game
