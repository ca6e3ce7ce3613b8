/*
 * Spreads a number over a row of digit objects, left-aligned here or right-aligned through the
 * shared digit place helpers. The span's order matters: FillFromLeft takes the leftmost place
 * first, the others the ones place first.
 */
#include "home/screens/digit_row.h"

#include <algorithm>
#include <array>

#include "platform/scene/game_object.h"
#include "widgets/digit_places.h"
#include "widgets/number_controller.h"

namespace game::digit_row {

// Six places give 999999. More than nine places would overflow int.
int Capacity(int places) {
    int c = 1;
    for (int i = 0; i < places; ++i) c *= 10;
    return c - 1;
}

void SetShown(NumberController* n, bool shown) {
    if (n) n->gameObject()->SetActive(shown);
}

void FillFromLeft(std::span<NumberController* const> leftToRight, int value) {
    const int places = static_cast<int>(leftToRight.size());
    value = std::clamp(value, 0, Capacity(places));
    const int d = NumberController::DigitCount(value);
    int divisor = 1;
    // Brings the divisor to the value's highest place. With 305 in six places it is 100, the first
    // three places show 3, 0 and 5, and the rest are hidden.
    for (int i = 1; i < d; ++i) divisor *= 10;
    for (int i = 0; i < places; ++i) {
        NumberController* n = leftToRight[i];
        const bool shown = i < d;
        SetShown(n, shown);
        if (!shown || !n) continue;
        n->SetNum(value / divisor % 10, false);
        divisor /= 10;
    }
}

void FillFromRight(std::span<NumberController* const> onesFirst, int value) {
    ShowPlaces(onesFirst, value);
}

void FillScore(std::span<NumberController* const, 9> onesFirst, sb::GameObject* commaThousands,
               sb::GameObject* commaMillions, int value) {
    // Listed from the right, like the digits: thousands before millions.
    const std::array<sb::GameObject*, 2> separators{commaThousands, commaMillions};
    ShowPlacesWithSeparators(onesFirst, separators, value);
}

}  // namespace game::digit_row
