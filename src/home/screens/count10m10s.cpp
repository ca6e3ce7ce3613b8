/*
 * Splits a number of seconds over four digit objects found in Configure. A missing digit is
 * skipped and the others still show.
 */
#include "home/screens/count10m10s.h"

#include <algorithm>

#include "widgets/number_controller.h"

namespace game {

void Count10m10s::Configure(const sb::Settings&) {
    constexpr const char* kTag = "[Count10m10s]";
    Minute10Con = NumberController::FindPlace(*this, kTag, "NumCountMinute10");
    Minute1Con = NumberController::FindPlace(*this, kTag, "NumCountMinute1");
    Second10Con = NumberController::FindPlace(*this, kTag, "NumCountSecond10");
    Second1Con = NumberController::FindPlace(*this, kTag, "NumCountSecond1");
}

void Count10m10s::SetCount(int sec) {
    // Without the upper limit of 5999, 6000 seconds would give 100 minutes and a tens digit of 10.
    // For 754 seconds the split is 12 and 34, so the digits are 1, 2, 3, 4.
    sec = std::clamp(sec, 0, kMaxSeconds);
    const int minutes = sec / 60;
    const int seconds = sec % 60;
    const int digits[4] = {minutes / 10, minutes % 10, seconds / 10, seconds % 10};
    NumberController* places[4] = {Minute10Con, Minute1Con, Second10Con, Second1Con};
    for (int i = 0; i < 4; ++i)
        if (places[i]) places[i]->SetNum(digits[i], false);
}

}  // namespace game
