/*
 * Shows a price on digit objects listed from the ones place upwards. Configure finds six places
 * and hides them, so no digits show until SetCoin fills them.
 */
#include "home/screens/button_weapon_controller.h"

#include <array>

#include "home/screens/digit_row.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[ButtonWeaponController]";
}

void ButtonWeaponController::Configure(const sb::Settings&) {
    const char* names[6] = {"NumCoin1",    "NumCoin10",    "NumCoin100",
                            "NumCoin1000", "NumCoin10000", "NumCoin100000"};
    NumberController** fields[6] = {&n1, &n10, &n100, &n1000, &n10000, &n100000};
    for (int i = 0; i < 6; ++i) {
        *fields[i] = NumberController::FindPlace(*this, kTag, names[i]);
        digit_row::SetShown(*fields[i], false);
    }
}

void ButtonWeaponController::SetCoin(int cNum, bool isButtonEvolution2) {
    if (isButtonEvolution2) {
        // Looked up on first use rather than in Configure, because ordinary buttons have no
        // millions place. Once found it is kept; with it, seven places hold up to 9999999 instead
        // of 999999.
        if (!n1000000) n1000000 = NumberController::FindPlace(*this, kTag, "NumCoin1000000");
        const std::array<NumberController*, 7> places = {n1,     n10,     n100,    n1000,
                                                         n10000, n100000, n1000000};
        digit_row::FillFromRight(places, cNum);
        return;
    }
    const std::array<NumberController*, 6> places = {n1, n10, n100, n1000, n10000, n100000};
    digit_row::FillFromRight(places, cNum);
}

}  // namespace game
