/*
 * Finds the slider and digit places for the stat gauges and sets the bar.
 */
#include "home/screens/status_gauge_base.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "widgets/number_controller.h"

namespace game {

void StatusGaugeBase::Configure(const sb::Settings&) {
    gauge = gameObject()->GetComponent<sb::Slider>();
    if (!gauge) sb::log::Error(std::string(Tag()) + " '" + name() + "' has no Slider");
    // One entry is appended per name, in order, because subclasses address digits_ by position.
    for (const char* child : DigitNames())
        digits_.push_back(NumberController::FindPlace(*this, Tag(), child));
}

void StatusGaugeBase::SetBar(float current, float max, bool raiseMax) {
    if (!gauge) return;
    // With 120 against 100 the range becomes 0 to 120.
    if (raiseMax) max = std::max(max, current);
    gauge->SetRange(0, max);
    gauge->SetValueWithoutNotify(current);
}

}  // namespace game
