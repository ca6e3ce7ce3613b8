/*
 * Shows a coin price and a sweat price, six places each, and colours each by whether the player
 * can pay it. Configure looks up the digits once; SetCost then reads the player's holdings afresh
 * on each call, so the colours are right as of the last call and don't follow later changes.
 */
#include "home/screens/unit_level_up_button.h"

#include "home/screens/digit_row.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "widgets/number_controller.h"

namespace game {

void UnitLevelUpButton::Configure(const sb::Settings&) {
    const char* places[6] = {"1", "10", "100", "1000", "10000", "100000"};
    for (int k = 0; k < 6; ++k) {
        // Index k is the place of 10 to the power k, so index 2 is "NumCoin100".
        numCoin[k] = NumberController::FindPlace(*this, "[UnitLevelUpButton]",
                                                 (std::string("NumCoin") + places[k]).c_str());
        numSweat[k] = NumberController::FindPlace(*this, "[UnitLevelUpButton]",
                                                  (std::string("NumSweat") + places[k]).c_str());
    }
}

void UnitLevelUpButton::Draw(const std::array<NumberController*, 6>& places, int price,
                             bool lacking) {
    digit_row::FillFromRight(places, price);
    for (NumberController* n : places)
        if (n && n->image) n->image->SetColor(lacking ? redColor : whiteColor);
}

void UnitLevelUpButton::SetCost(int costCoin, int costSweat) {
    int coin = 0, sweat = 0;
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) {
        coin = gm->gameData->coin;
        sweat = gm->gameData->sweat;
    }
    // Holding exactly the price counts as enough, matching the test in UnitLevelPanel that makes
    // the button live.
    Draw(numCoin, costCoin, coin < costCoin);
    Draw(numSweat, costSweat, sweat < costSweat);
}

}  // namespace game
