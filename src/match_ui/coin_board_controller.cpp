#include "match_ui/coin_board_controller.h"

#include "match_ui/count_up.h"
#include "match_ui/digit_places.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kPlaceNames[7] = {"CoinNum1",      "CoinNum10",    "CoinNum100",
                                        "CoinNum1000",   "CoinNum10000", "CoinNum100000",
                                        "CoinNum1000000"};
}

void CoinBoardController::Awake() {
    Init();
}

void CoinBoardController::Init() {
    if (initialised_) return;
    initialised_ = true;
    NumberController** fields[7] = {&n1, &n10, &n100, &n1000, &n10000, &n100000, &n1000000};
    for (int i = 0; i < 7; ++i) {
        *fields[i] = NumberController::FindPlace(*this, "[CoinBoardController]", kPlaceNames[i]);
        if (*fields[i]) (*fields[i])->gameObject()->SetActive(false);
    }
}

std::array<NumberController*, 7> CoinBoardController::Places() const {
    return {n1, n10, n100, n1000, n10000, n100000, n1000000};
}

int CoinBoardController::Digit(int n) {
    return NumberController::DigitCount(n);
}

void CoinBoardController::SetCoin(int cNum) {
    Init();
    const auto places = Places();
    ShowPlaces(places, cNum);
}

void CoinBoardController::ShowCoin(int cNum, int bCoin) {
    Init();
    count_.Stop();
    if (cNum < kSteps) {
        SetCoin(cNum);
        myEvent.Invoke();
        return;
    }
    count_ = StartRoutine(PlusCoinAnimation(bCoin, cNum));
}

sb::Routine CoinBoardController::PlusCoinAnimation(int beforeCoin, int coinNum) {
    co_await CountUp(
        beforeCoin, coinNum, kSteps, [this](int v) { SetCoin(v); }, [this] { myEvent.Invoke(); });
}

}  // namespace game
