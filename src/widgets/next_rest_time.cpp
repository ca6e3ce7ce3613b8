/*
 * Breaks a number of seconds into hours, minutes and seconds and writes them as six digits,
 * leading zeros included. Configure must have found the places first; a missing one is skipped
 * while the others still update.
 */
#include "widgets/next_rest_time.h"

#include <algorithm>

#include "platform/core/log.h"
#include "widgets/number_controller.h"

namespace game {

void NextRestTime::Configure(const sb::Settings&) {
    struct Slot {
        const char* name;
        NumberController** field;
    };
    // Holds the address of each field, so one loop can fill all six.
    const Slot slots[] = {{"NumH10", &NumH10}, {"NumH1", &NumH1},   {"NumM10", &NumM10},
                          {"NumM1", &NumM1},   {"NumS10", &NumS10}, {"NumS1", &NumS1}};
    for (const Slot& s : slots)
        *s.field = NumberController::FindPlace(*this, "[NextRestTime]", s.name);
}

void NextRestTime::SetRestTime(int sec) {
    if (sec < 0 || sec > kMaxSeconds) {
        sb::log::Warn("[NextRestTime] " + std::to_string(sec) + " s is outside what it shows");
        sec = std::clamp(sec, 0, kMaxSeconds);
    }
    // 7384 s gives h = 2, m = 184 / 60 = 3 and s = 4, shown as 02:03:04. The clamp above keeps h
    // at 99 or less, so h / 10 is a single digit.
    const int h = sec / 3600;
    const int m = (sec - 3600 * h) / 60;
    const int s = sec - 3600 * h - 60 * m;
    const int digits[6] = {h / 10, h % 10, m / 10, m % 10, s / 10, s % 10};
    NumberController* places[6] = {NumH10, NumH1, NumM10, NumM1, NumS10, NumS1};
    for (int i = 0; i < 6; ++i)
        if (places[i]) places[i]->SetNum(digits[i], false);
}

}  // namespace game
