/*
 * Draws a number of seconds as one minute digit and two second digits, between the base panel's
 * level and button steps.
 */
#include "home/screens/unit_time.h"

#include <algorithm>

#include "widgets/number_controller.h"

namespace game {

void UnitTime::FindValueParts() {
    NumMinute = Digit("NumMinute");
    NumSecond10 = Digit("NumSecond10");
    NumSecond1 = Digit("NumSecond1");
}

void UnitTime::SetUnit(int nLv, int nTime, int costCoin, int costSweat) {
    DrawLevel(nLv);
    // 125 shows as 2:05; 600 and above stay at 9:59, and negative values show 0:00.
    nTime = std::clamp(nTime, 0, 9 * 60 + 59);  // one minute digit
    const int minutes = nTime / 60;
    const int seconds = nTime % 60;
    if (NumMinute) NumMinute->SetNum(minutes, false);
    if (NumSecond10) NumSecond10->SetNum(seconds / 10, false);
    if (NumSecond1) NumSecond1->SetNum(seconds % 10, false);
    DrawButton(nLv, costCoin, costSweat);
}

}  // namespace game
