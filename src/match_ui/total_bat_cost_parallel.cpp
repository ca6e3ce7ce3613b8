/*
 * Splits a cost into two digit places, hiding the tens below 10.
 */
#include "match_ui/total_bat_cost_parallel.h"

#include <algorithm>

#include "widgets/number_controller.h"

namespace game {

void TotalBatCostParallel::Configure(const sb::Settings&) {
    Num10 = NumberController::FindPlace(*this, "[TotalBatCostParallel]", "Num10");
    Num1 = NumberController::FindPlace(*this, "[TotalBatCostParallel]", "Num1");
}

void TotalBatCostParallel::SetNum(int value) {
    value = std::clamp(value, 0, 99);
    // 37 gives 3 and 37 - 30 = 7; 7 hides the tens; 140 is clamped and drawn as 99.
    const int tens = value / 10;
    if (Num10) {
        Num10->gameObject()->SetActive(tens > 0);
        if (tens > 0) Num10->SetNum(tens, false);
    }
    if (Num1) Num1->SetNum(value - 10 * tens, false);
}

}  // namespace game
