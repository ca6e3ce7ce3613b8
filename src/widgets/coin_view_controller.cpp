/*
 * Splits a coin count into decimal digits and hands each to its own digit object, hiding leading
 * zeros. Configure looks the eight places up by child name, and SetCoin then walks them from the
 * highest down. The name table, the field table and Places share one order, where the index is the
 * power of ten.
 */
#include "widgets/coin_view_controller.h"

#include <algorithm>

#include "widgets/number_controller.h"

namespace game {

namespace {
// Index k names the place worth 10^k, so a reordering here must be made in Configure and Places
// too.
constexpr const char* kPlaceNames[8] = {"NumCoin1",       "NumCoin10",      "NumCoin100",
                                        "NumCoin1000",    "NumCoin10000",   "NumCoin100000",
                                        "NumCoin1000000", "NumCoin10000000"};
}

std::array<NumberController*, 8> CoinViewController::Places() const {
    return {n1, n10, n100, n1000, n10000, n100000, n1000000, n10000000};
}

// Every place starts hidden; SetCoin shows those its number needs.
void CoinViewController::Configure(const sb::Settings&) {
    NumberController** fields[8] = {&n1,     &n10,     &n100,     &n1000,
                                    &n10000, &n100000, &n1000000, &n10000000};
    for (int i = 0; i < 8; ++i) {
        *fields[i] = NumberController::FindPlace(*this, "[CoinViewController]", kPlaceNames[i]);
        if (*fields[i]) (*fields[i])->gameObject()->SetActive(false);
    }
}

// For 305, DigitCount gives 3, so places 7 to 3 are hidden and the rest show 3, 0 and 5. The inner
// zero shows because 3 > 1. Zero still shows its ones place, negatives become 0, and anything
// above kMax shows eight nines.
void CoinViewController::SetCoin(int cNum) {
    if (cNum < 0) cNum = 0;
    const int digits = NumberController::DigitCount(cNum);
    cNum = std::min(cNum, kMax);
    const auto places = Places();
    int rest = cNum;
    int placeValue = 10000000;
    for (int exp = 7; exp >= 0; --exp, placeValue /= 10) {
        NumberController* p = places[exp];
        const int digit = rest / placeValue;
        // Taken off before the null check, so a missing place does not push its digit into the
        // next lower one.
        rest %= placeValue;
        if (!p) continue;
        const bool shown = exp == 0 || digits > exp;
        p->gameObject()->SetActive(shown);
        // A hidden place keeps its old digit: the call that shows it again sets it.
        if (shown) p->SetNum(digit, false);
    }
}

}  // namespace game
