/*
 * Spreads a number over a row of digit objects of any length, and optionally switches the
 * thousands separators to match. The separator version relies on the digit count that ShowPlaces
 * returns after clamping, so both halves follow the number actually shown.
 */
#include "widgets/digit_places.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "widgets/number_controller.h"

namespace game {

// For 1234 on three places, largest is 1000, so 999 is shown and 3 returned. An empty row clamps
// to 0 and still returns 1.
int ShowPlaces(std::span<NumberController* const> onesFirst, int value) {
    const int places = static_cast<int>(onesFirst.size());
    // Wider than int because ten places already need 10^10; the powers fit for rows of up to 18
    // places.
    long long largest = 1;
    for (int k = 0; k < places; ++k) largest *= 10;
    const long long v = std::clamp<long long>(value, 0, largest - 1);
    const int digits = NumberController::DigitCount(v);
    long long placeValue = 1;
    for (int k = 0; k < places; ++k, placeValue *= 10) {
        NumberController* p = onesFirst[k];
        if (!p) continue;
        const bool shown = k == 0 || digits > k;
        p->gameObject()->SetActive(shown);
        if (shown) p->SetNum(static_cast<int>(v / placeValue % 10), false);
    }
    return digits;
}

int ShowPlacesWithSeparators(std::span<NumberController* const> onesFirst,
                             std::span<sb::GameObject* const> separatorsLowFirst, int value) {
    const int digits = ShowPlaces(onesFirst, value);
    // The first separator needs more than 3 digits, the second more than 6. A null entry still
    // advances the threshold, so the ones after it keep their position.
    int after = 3;
    for (sb::GameObject* s : separatorsLowFirst) {
        if (s) s->SetActive(digits > after);
        after += 3;
    }
    return digits;
}

}  // namespace game
