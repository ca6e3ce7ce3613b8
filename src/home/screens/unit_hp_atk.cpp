/*
 * Splits a percentage into tens, ones and tenths and draws them between the base panel's level and
 * button steps. The tens digit is hidden when zero, and the plus sign moves right to close the
 * gap.
 */
#include "home/screens/unit_hp_atk.h"

#include <algorithm>
#include <cmath>

#include "home/screens/digit_row.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game {

void UnitHpAtk::FindValueParts() {
    NumPlus = sb::Bind<sb::Image>(this, "NumPlus");
    NumPer10 = Digit("NumPer10");
    NumPer1 = Digit("NumPer1");
    NumPer01 = Digit("NumPer01");
}

void UnitHpAtk::SetUnit(int nLv, float nValue, int costCoin, int costSweat) {
    DrawLevel(nLv);
    // Tenths of a percent; the panel shows up to 99.9.
    float t = std::clamp(nValue * 10.0f, 0.0f, 999.0f);
    // 12.34 gives t = 123.4: tens 1, leaving 23.4, then ones 2 and tenths 3.
    const int tens = static_cast<int>(std::floor(t / 100.0f));
    t -= 100.0f * static_cast<float>(tens);
    const int ones = static_cast<int>(std::floor(t / 10.0f));
    // Rounding can reach 10, which one digit can't show: 9.97 leaves 9.7 here, and the clamp makes
    // it 9.9 with no carry into the ones.
    const int tenths =
        std::clamp(static_cast<int>(std::nearbyint(t - 10.0f * static_cast<float>(ones))), 0, 9);
    if (NumPlus) NumPlus->transform().localPosition = tens == 0 ? pos1 : pos10;
    digit_row::SetShown(NumPer10, tens != 0);
    if (tens != 0 && NumPer10) NumPer10->SetNum(tens, false);
    digit_row::SetShown(NumPer1, true);
    if (NumPer1) NumPer1->SetNum(ones, false);
    digit_row::SetShown(NumPer01, true);
    if (NumPer01) NumPer01->SetNum(tenths, false);
    DrawButton(nLv, costCoin, costSweat);
}

}  // namespace game
