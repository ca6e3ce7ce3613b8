/*
 * Shows one kind of reward on a mission row by switching the picture groups on and off.
 * SetIncentive hides the groups that do not apply and then, for coins, spreads the amount over the
 * digit places. Rows can be given a new reward at will, since the known types reset the other
 * groups each time.
 */
#include "home/screens/mission_incentive_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
// Accepts null, so a template may leave out pictures.
void Show(sb::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void MissionIncentiveController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"CoinIcon", CoinIcon},
                       {"CoinNumX", CoinNumX},
                       {"CoinNum1", CoinNum1},
                       {"CoinNum10", CoinNum10},
                       {"CoinNum100", CoinNum100},
                       {"CoinNum1000", CoinNum1000},
                       {"CoinNum10000", CoinNum10000},
                       {"CoinNum100000", CoinNum100000},
                       {"CoinNumComma1t", CoinNumComma1t},
                       {"StaminaIcon", StaminaIcon},
                       {"StaminaMaxPlus", StaminaMaxPlus},
                       {"StaminaMaxPlus1", StaminaMaxPlus1},
                       {"Evolution1", Evolution1},
                       {"Evolution2", Evolution2},
                       {"Evolution3", Evolution3}});
}

// Switches the whole group, unused digits and comma included; SetIncentive trims them afterwards.
void MissionIncentiveController::ShowCoin(bool shown) {
    Show(CoinIcon, shown);
    Show(CoinNumX, shown);
    Show(CoinNumComma1t, shown);
    for (NumberController* n : Coins())
        if (n) Show(n->gameObject(), shown);
}

void MissionIncentiveController::ShowStamina(bool shown) {
    Show(StaminaIcon, shown);
    Show(StaminaMaxPlus, shown);
    Show(StaminaMaxPlus1, shown);
}

// An unknown type leaves the row as it was.
void MissionIncentiveController::SetIncentive(const std::string& type, int value) {
    const std::array<sb::GameObject*, 3> evolutions{Evolution1, Evolution2, Evolution3};
    if (type == "coin") {
        ShowStamina(false);
        for (sb::GameObject* e : evolutions) Show(e, false);
        ShowCoin(true);
        if (value < 0 || value > kMaxCoin) {
            sb::log::Warn("[MissionIncentiveController] coin reward " + std::to_string(value) +
                          " clamped to what six digits show");
            // For example, -5 becomes 0 and 1000000 becomes 999999.
            value = std::clamp(value, 0, kMaxCoin);
        }
        const int places = NumberController::DigitCount(value);
        int rest = value;
        const auto coins = Coins();
        // Runs from the ones place upwards. The division sits in the loop header so that a missing
        // place is skipped without shifting the digits after it: 1250 gives 0, 5, 2, 1.
        for (int p = 0; p < static_cast<int>(coins.size()); ++p, rest /= 10) {
            if (!coins[p]) continue;
            // The ones place stays on for an amount of 0; higher places show no leading zeros.
            const bool shown = p == 0 || places > p;
            Show(coins[p]->gameObject(), shown);
            if (shown) coins[p]->SetNum(rest % 10, false);
        }
        // Grouped like every other coin amount on the home screens.
        Show(CoinNumComma1t, places > 3);
    } else if (type == "stamina") {
        // The value plays no part here, as the pictures are fixed.
        ShowCoin(false);
        for (sb::GameObject* e : evolutions) Show(e, false);
        ShowStamina(true);
    } else if (type == "power" || type == "power2") {
        // The value names the group: 2 shows Evolution2 and hides the other two.
        ShowCoin(false);
        ShowStamina(false);
        // An unknown group leaves the three pictures as the template has them.
        if (value >= 1 && value <= 3)
            for (int g = 1; g <= 3; ++g) Show(evolutions[g - 1], g == value);
    }
}

}  // namespace game
