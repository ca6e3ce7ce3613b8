/*
 * Writes a fractional value into three digit places and a dot, choosing between a decimal and a
 * whole-number layout. The leftmost place, num10Con, holds the units below 10 and the tens from 10
 * on.
 */
#include "home/screens/status_cri_gauge_controller.h"

#include <algorithm>
#include <cmath>

#include "home/screens/digit_row.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game {

void StatusCriGaugeController::Configure(const sb::Settings& s) {
    StatusGaugeBase::Configure(s);
    // These indexes follow the order of DigitNames: tens, tenths, ones. Change both together.
    num10Con = digits_[0];
    num01Con = digits_[1];
    num1Con = digits_[2];
    numDot = sb::Bind<sb::Image>(this, "CriNumDot");
}

void StatusCriGaugeController::SetGauge(float currentNum, float maxNum) {
    SetBar(currentNum, maxNum, true);
    const float v = std::clamp(currentNum, 0.0f, kMax);
    // Tenths, rounded down: 2.5 gives 25, split into 2 and 5, while 9.99 gives 99 and shows 9.9.
    const int t = static_cast<int>(std::floor(10.0f * v));
    auto dot = [this](bool shown) {
        if (numDot) numDot->gameObject()->SetActive(shown);
    };
    digit_row::SetShown(num10Con, true);
    if (t <= 99) {
        digit_row::SetShown(num1Con, false);
        if (num10Con) num10Con->SetNum(t / 10, false);
        const bool decimal = t % 10 != 0;
        dot(decimal);
        digit_row::SetShown(num01Con, decimal);
        if (decimal && num01Con) num01Con->SetNum(t % 10, false);
        return;
    }
    dot(false);
    digit_row::SetShown(num01Con, false);
    // The fraction is dropped here: 47.8 shows 4 and 7.
    const int tens = static_cast<int>(std::floor(v / 10.0f));
    if (num10Con) num10Con->SetNum(tens, false);
    digit_row::SetShown(num1Con, true);
    if (num1Con)
        num1Con->SetNum(static_cast<int>(std::floor(v - 10.0f * static_cast<float>(tens))), false);
}

}  // namespace game
