/*
 * Draws a value of one to three digits between the base panel's level and button steps, and moves
 * the plus sign to suit the width. Configure in the base calls FindValueParts, so the parts are
 * bound before SetUnit draws.
 */
#include "home/screens/unit_gym.h"

#include "home/screens/digit_row.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game {

void UnitGym::FindValueParts() {
    Num1 = Digit("Num1");
    Num10 = Digit("Num10");
    Num100 = sb::Bind<sb::Image>(this, "Num100");
    SweatPlus = sb::Bind<sb::Image>(this, "SweatPlus");
}

void UnitGym::SetUnit(int nLv, int nValue, int costCoin, int costSweat) {
    DrawLevel(nLv);
    const int d = NumberController::DigitCount(nValue);
    // Four digits have no places: the value shown stays as it was.
    if (nValue >= 0 && d <= 3) {
        if (Num1) Num1->SetNum(nValue % 10, false);
        digit_row::SetShown(Num10, d >= 2);
        // For 105 this draws the inner 0, since the place is shown by width and not by its digit.
        if (d >= 2 && Num10) Num10->SetNum(nValue / 10 % 10, false);
        if (Num100) Num100->gameObject()->SetActive(d == 3);
        if (SweatPlus)
            SweatPlus->transform().localPosition = d == 1 ? pos1 : d == 2 ? pos10 : pos100;
    }
    DrawButton(nLv, costCoin, costSweat);
}

}  // namespace game
