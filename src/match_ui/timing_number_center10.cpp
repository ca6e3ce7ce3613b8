/*
 * Caps a value at 99, fades the counter in, then counts up one step per frame and raises myEvent.
 * SetNum draws each stage and recentres the digits.
 */
#include "match_ui/timing_number_center10.h"

#include <algorithm>
#include <array>

#include "audio/sound_data.h"
#include "match_ui/result_se.h"
#include "widgets/digit_places.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[TimingNumberCenter10]";
}

void TimingNumberCenter10::Configure(const sb::Settings&) {
    n1 = NumberController::FindPlace(*this, kTag, "Num1");
    n10 = NumberController::FindPlace(*this, kTag, "Num10");
    for (NumberController* n : {n1, n10})
        if (n) n->gameObject()->SetActive(false);
    FindGroup(kTag);
}

int TimingNumberCenter10::Digit(int n) {
    return NumberController::DigitCount(n);
}

void TimingNumberCenter10::SetNum(int cNum) {
    const std::array<NumberController*, 2> places{n1, n10};
    const int digits = ShowPlaces(places, cNum);
    if (digits >= 2) {
        // Two digits sit at x -4 and 4. A count starts at 0 with the ones digit centred, so both
        // branches must set the position.
        if (n10) n10->transform().localPosition = {-kHalfSpread, 0, 0};
        if (n1) n1->transform().localPosition = {kHalfSpread, 0, 0};
    } else if (n1) {
        n1->transform().localPosition = {0, 0, 0};
    }
}

void TimingNumberCenter10::ShowNum(int cNum) {
    FadeInThenShow(std::min(cNum, kMax));
}

void TimingNumberCenter10::OnShow() {
    // Nothing to count, but the event is still raised so that a listener is not left waiting.
    if (num <= 0) {
        SetNum(0);
        myEvent.Invoke();
        return;
    }
    count_ = StartRoutine(PlusNumAnimation(num));
}

// Unlike the fixed-length counts, this one stops as soon as it reaches its value.
sb::Routine TimingNumberCenter10::PlusNumAnimation(int coinNum) {
    // For 37 the step is 3: the counter shows 3, 6 and so on to 27, then 37 on the tenth frame.
    // For 5 the step is 1 and the fifth frame ends it.
    const int stepSize = std::max(1, coinNum / kSteps);
    int running = 0;
    SetNum(running);
    PlayResultSe(SoundData::SE_UI_RESULT_COIN_COUNT);
    for (int step = 1; step <= kSteps; ++step) {
        co_await sb::NextFrame{};
        running += stepSize;
        if (running >= coinNum || step == kSteps) break;
        SetNum(running);
        PlayResultSe(SoundData::SE_UI_RESULT_COIN_COUNT);
    }
    SetNum(coinNum);
    myEvent.Invoke();
}

}  // namespace game
