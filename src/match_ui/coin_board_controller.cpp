/*
 * Shows a whole number on a row of digit places with separators and narrows the row when it grows
 * too long. SetCoin draws one value; ShowCoin either calls it once or lets CountUp call it for
 * each step, and myEvent marks the end either way.
 */
#include "match_ui/coin_board_controller.h"

#include "match_ui/count_up.h"
#include "platform/core/log.h"
#include "widgets/digit_places.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[CoinBoardController]";
// Ones first: index i is the place of 10 to the power i. The field list in Configure and Places()
// must keep the same order.
constexpr const char* kPlaceNames[10] = {
    "CoinNum1",      "CoinNum10",      "CoinNum100",      "CoinNum1000",      "CoinNum10000",
    "CoinNum100000", "CoinNum1000000", "CoinNum10000000", "CoinNum100000000", "CoinNum1000000000"};
constexpr const char* kSeparatorNames[3] = {"CoinNumComma1t", "CoinNumComma1m", "CoinNumComma1b"};
// How far from the board's right end the digits may reach before they meet its label.
constexpr float kRoom = 130;
constexpr float kDigitHalfWidth = 8;
}  // namespace

void CoinBoardController::Configure(const sb::Settings&) {
    NumberController** fields[10] = {&n1,      &n10,      &n100,      &n1000,      &n10000,
                                     &n100000, &n1000000, &n10000000, &n100000000, &n1000000000};
    for (int i = 0; i < 10; ++i) {
        *fields[i] = NumberController::FindPlace(*this, kTag,
                                                 (std::string("Digits/") + kPlaceNames[i]).c_str());
        if (*fields[i]) (*fields[i])->gameObject()->SetActive(false);
    }
    digits_ = gameObject()->Find("Digits");
    if (!digits_) sb::log::Error(std::string(kTag) + " '" + name() + "' has no 'Digits' row");
    sb::GameObject** separators[3] = {&comma1t, &comma1m, &comma1b};
    for (int i = 0; i < 3; ++i) {
        *separators[i] = gameObject()->Find(std::string("Digits/") + kSeparatorNames[i]);
        if (*separators[i])
            (*separators[i])->SetActive(false);
        else
            sb::log::Error(std::string(kTag) + " '" + name() + "' misses " + kSeparatorNames[i]);
    }
}

std::array<NumberController*, 10> CoinBoardController::Places() const {
    return {n1, n10, n100, n1000, n10000, n100000, n1000000, n10000000, n100000000, n1000000000};
}

int CoinBoardController::Digit(int n) {
    return NumberController::DigitCount(n);
}

void CoinBoardController::SetCoin(int cNum) {
    const auto places = Places();
    const std::array<sb::GameObject*, 3> separators{comma1t, comma1m, comma1b};
    const int digits = ShowPlacesWithSeparators(places, separators, cNum);
    // A four-digit value ends at places[3], the thousands.
    NumberController* highest = digits >= 1 && digits <= 10 ? places[digits - 1] : nullptr;
    if (!digits_ || !highest) return;
    // The highest place's left end, measured from the board's right end.
    const float reach = -highest->transform().localPosition.x + kDigitHalfWidth;
    // Worked out anew for each value, so a shorter number brings the row back to full size. A
    // highest place at x = -252 reaches 260 and gives 0.5; at x = -100 it reaches 108 and the
    // scale stays 1.
    const float scale = reach > kRoom ? kRoom / reach : 1.0f;
    digits_->transform().localScale = {scale, scale, 1};
}

void CoinBoardController::ShowCoin(int cNum, int bCoin) {
    // Two counts would otherwise draw on the same digits in turn.
    count_.Stop();
    // Below 15 the step cNum / kSteps would be 0, and the count would stand on its start value
    // until the last frame.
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
