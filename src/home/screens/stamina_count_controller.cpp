/*
 * Splits a number of seconds into a minutes digit and two seconds digits and writes each to the
 * place Configure found for it, passing over places that are null.
 */
#include "home/screens/stamina_count_controller.h"

#include <algorithm>

#include "widgets/number_controller.h"

namespace game {

void StaminaCountController::Configure(const sb::Settings&) {
    const char* tag = "[StaminaCountController]";
    MinuteCon = NumberController::FindPlace(*this, tag, "NumStaminaCountMinute");
    Second1Con = NumberController::FindPlace(*this, tag, "NumStaminaCountSecond1");
    Second10Con = NumberController::FindPlace(*this, tag, "NumStaminaCountSecond10");
}

void StaminaCountController::SetCount(int sec) {
    // One minutes digit: 0:00 to 9:59.
    sec = std::clamp(sec, 0, 599);
    // For 125 seconds m is 2, t is 5 / 10 = 0 and u is 5, shown as 2:05.
    const int m = sec / 60;
    const int t = (sec - 60 * m) / 10;
    const int u = sec - 60 * m - 10 * t;
    if (MinuteCon) MinuteCon->SetNum(m, false);
    if (Second10Con) Second10Con->SetNum(t, false);
    if (Second1Con) Second1Con->SetNum(u, false);
}

}  // namespace game
