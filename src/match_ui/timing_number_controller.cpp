/*
 * Caps a value at 999, fades the counter in, then draws small values at once and counts up to
 * larger ones. Both paths raise myEvent when the value is in place.
 */
#include "match_ui/timing_number_controller.h"

#include <algorithm>

#include "match_ui/count_up.h"
#include "widgets/digit_places.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[TimingNumberController]";
}

void TimingNumberController::Configure(const sb::Settings&) {
    n1 = NumberController::FindPlace(*this, kTag, "Num1");
    n10 = NumberController::FindPlace(*this, kTag, "Num10");
    n100 = NumberController::FindPlace(*this, kTag, "Num100");
    for (NumberController* n : {n1, n10, n100})
        if (n) n->gameObject()->SetActive(false);
    FindGroup(kTag);
}

int TimingNumberController::Digit(int n) {
    return NumberController::DigitCount(n);
}

void TimingNumberController::SetCoin(int cNum) {
    const std::array<NumberController*, 3> places{n1, n10, n100};
    ShowPlaces(places, cNum);
}

void TimingNumberController::ShowCoin(int cNum) {
    FadeInThenShow(std::min(cNum, kMax));
}

void TimingNumberController::OnShow() {
    // 9 is drawn in one go, while 10 is the first value to run the routine.
    if (num < kSteps) {
        SetCoin(num);
        myEvent.Invoke();
        return;
    }
    count_ = StartRoutine(PlusCoinAnimation(num));
}

sb::Routine TimingNumberController::PlusCoinAnimation(int coinNum) {
    // The first lambda draws a running value, the second reports the end. Awaiting keeps this
    // routine alive until the count is over.
    co_await CountUp(
        0, coinNum, kSteps, [this](int v) { SetCoin(v); }, [this] { myEvent.Invoke(); });
}

}  // namespace game
