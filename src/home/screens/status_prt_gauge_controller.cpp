/*
 * Feeds one value to the bar, whose maximum stays as given, and to the digits.
 */
#include "home/screens/status_prt_gauge_controller.h"

#include "home/screens/digit_row.h"

namespace game {

void StatusPrtGaugeController::SetGauge(int currentNum, int maxNum) {
    SetBar(static_cast<float>(currentNum), static_cast<float>(maxNum), false);
    digit_row::FillFromLeft(digits_, currentNum);
}

}  // namespace game
