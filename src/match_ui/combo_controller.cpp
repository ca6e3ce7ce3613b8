/*
 * Splits a count into hundreds, tens and ones, places the higher digits by how many narrow 1s
 * follow them, and slides the whole counter in. The resting positions recorded after layout supply
 * only y and z; x comes from the two tables.
 */
#include "match_ui/combo_controller.h"

#include <algorithm>

#include "match_ui/display_helpers.h"
#include "platform/ui/rect_transform.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[ComboController]";
}

void ComboController::Configure(const sb::Settings&) {
    num1C = NumberController::FindPlace(*this, kTag, "ComboNum1");
    num10C = NumberController::FindPlace(*this, kTag, "ComboNum10");
    num100C = NumberController::FindPlace(*this, kTag, "ComboNum100");
    rectTransform = gameObject()->GetComponent<sb::RectTransform>();
}

// The places rest where the layout put them.
void ComboController::OnSubtreeConfigured() {
    if (num100C) pos100 = num100C->transform().localPosition;
    if (num10C) pos10 = num10C->transform().localPosition;
}

int ComboController::Digit(int num) {
    return NumberController::DigitCount(num);
}

void ComboController::SetNum(int value) {
    if (!num1C || !num10C || !num100C) return;
    value = std::clamp(value, 0, kMaxShown);
    const int digits = Digit(value);
    const int h = value / 100;
    const int t = (value - 100 * h) / 10;
    const int u = value - 100 * h - 10 * t;

    num100C->gameObject()->SetActive(digits >= 3);
    if (digits >= 3) {
        // For 311 both lower digits are 1, so the hundreds sit at n100X[2] = -50; for 325 neither
        // is, and they sit at -64.
        const int ones = (t == 1 ? 1 : 0) + (u == 1 ? 1 : 0);
        num100C->SetNum(h, false);
        num100C->transform().localPosition = {static_cast<float>(n100X[ones]), pos100.y, pos100.z};
    }
    num10C->gameObject()->SetActive(digits >= 2);
    if (digits >= 2) {
        num10C->SetNum(t, false);
        num10C->transform().localPosition = {static_cast<float>(n10X[u == 1 ? 1 : 0]), pos10.y,
                                             pos10.z};
    }
    num1C->SetNum(u, false);

    // slide_ outlives the call so that the next number can end this slide before starting its own.
    if (rectTransform) SlideIn(*rectTransform, slide_, 1, kSlideSeconds);
}

}  // namespace game
