/*
 * Feeds one value to the bar, whose maximum grows if exceeded, and to the digits.
 */
#include "home/screens/status_hp_gauge_controller.h"

#include "home/screens/digit_row.h"

namespace game {

void StatusHpGaugeController::SetGauge(int currentNum, int maxNum) {
    SetBar(static_cast<float>(currentNum), static_cast<float>(maxNum), true);
    digit_row::FillFromLeft(digits_, currentNum);
}

}  // namespace game
