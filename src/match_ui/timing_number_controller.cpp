#include "match_ui/timing_number_controller.h"

#include <algorithm>

#include "match_ui/count_up.h"
#include "match_ui/digit_places.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[TimingNumberController]";
}

void TimingNumberController::Awake() {
    Init();
}

void TimingNumberController::Init() {
    if (initialised_) return;
    initialised_ = true;
    n1 = NumberController::FindPlace(*this, kTag, "Num1");
    n10 = NumberController::FindPlace(*this, kTag, "Num10");
    n100 = NumberController::FindPlace(*this, kTag, "Num100");
    for (NumberController* n : {n1, n10, n100})
        if (n) n->gameObject()->SetActive(false);
    group_ = gameObject()->GetComponent<sb::CanvasGroup>();
    if (!group_) sb::log::Error(std::string(kTag) + " '" + name() + "' needs a CanvasGroup");
}

int TimingNumberController::Digit(int n) {
    return NumberController::DigitCount(n);
}

void TimingNumberController::SetCoin(int cNum) {
    Init();
    const std::array<NumberController*, 3> places{n1, n10, n100};
    ShowPlaces(places, cNum);
}

void TimingNumberController::ShowCoin(int cNum) {
    Init();
    num = std::min(cNum, kMax);
    count_.Stop();
    if (!group_) {
        OnShow();
        return;
    }
    group_->SetAlpha(0);
    sb::ui::Fade(group_, 1, kFade)->OnComplete([this] { OnShow(); });
}

void TimingNumberController::OnShow() {
    if (num < kSteps) {
        SetCoin(num);
        myEvent.Invoke();
        return;
    }
    count_ = StartRoutine(PlusCoinAnimation(num));
}

sb::Routine TimingNumberController::PlusCoinAnimation(int coinNum) {
    co_await CountUp(
        0, coinNum, kSteps, [this](int v) { SetCoin(v); }, [this] { myEvent.Invoke(); });
}

}  // namespace game
