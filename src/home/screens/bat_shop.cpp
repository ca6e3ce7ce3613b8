/*
 * Applies the bat screen's requests to the game record. Selected numbers go through
 * WeaponUiController::CheckedBat, Row finds the master data, Pay takes the coins, and the
 * manager's setters store the result. The record is used without a test, so gameData must be
 * loaded before any request.
 */
#include "home/screens/bat_shop.h"

#include <string>

#include "home/screens/weapon_ui_controller.h"
#include "platform/core/log.h"
#include "state/game_manager.h"

namespace game {

// Bats count from 1 and rows from 0, so bat 1 is rows[0]. Zero, negative and too large numbers
// give null.
const BatMasterData* BatShop::Row(GameManager& gm, int bat) {
    const auto& rows = gm.GetBatMasterDatas();
    return bat >= 1 && bat <= static_cast<int>(rows.size()) ? &rows[bat - 1] : nullptr;
}

bool BatShop::Pay(GameManager& gm, int price, const CoinsChanged& coinsChanged) {
    if (gm.gameData->coin < price) return false;
    gm.SetGameDataCoinNum(false, price);
    // Runs after the deduction so the listener gets the new total; an empty function is skipped.
    if (coinsChanged) coinsChanged(gm.gameData->coin);
    return true;
}

void BatShop::Select(GameManager& gm, int selectedBat) {
    const int bat = WeaponUiController::CheckedBat(selectedBat);
    // An entry above 0 means the bat is owned; choosing one not owned leaves the last bat
    // unchanged.
    if (WeaponUiController::EntryOf(gm.gameData->batList, bat) > 0) gm.SetGameDataLastBat(bat);
}

void BatShop::Buy(GameManager& gm, int selectedBat, const CoinsChanged& coinsChanged) {
    GameData& d = *gm.gameData;
    const int bat = WeaponUiController::CheckedBat(selectedBat);
    gm.SetGameDataLastBat(bat);
    const BatMasterData* row = Row(gm, bat);
    // Pay stands last because it takes the coins: an owned bat or a missing row stops the test
    // before anything is paid.
    if (WeaponUiController::EntryOf(d.batList, bat) == 0 && row &&
        Pay(gm, row->PRICE, coinsChanged))
        gm.SetGameDataBatList(bat, 1);
    gm.AnalyticsBatBuy();
}

bool BatShop::LevelUp(GameManager& gm, int selectedBat, const CoinsChanged& coinsChanged) {
    GameData& d = *gm.gameData;
    const int bat = WeaponUiController::CheckedBat(selectedBat);
    gm.SetGameDataLastBat(bat);
    const int level = WeaponUiController::EntryOf(d.batList, bat);
    const BatMasterData* row = Row(gm, bat);
    // Level 10 has no level-up price: a stray request is refused, not paid past the list.
    if (level >= kMaxLevel || !row) {
        sb::log::Warn("[BatShop] bat " + std::to_string(bat) + " at level " +
                      std::to_string(level) + " has no level-up");
        return false;
    }
    // The list starts with the price of leaving level 1: level 3 pays CRI_COST[2] and becomes 4,
    // and level 9 pays CRI_COST[8] and becomes 10.
    const int entry = level > 0 ? level - 1 : 0;
    if (entry < static_cast<int>(row->CRI_COST.size()) &&
        Pay(gm, row->CRI_COST[entry], coinsChanged))
        gm.SetGameDataBatList(bat, level + 1);
    gm.AnalyticsBatLevelUp();
    // True means the bat has a level-up, not that it was paid: it is also returned when the coins
    // fall short.
    return true;
}

void BatShop::Evolution(GameManager& gm, const CoinsChanged& coinsChanged) {
    const int bat = WeaponUiController::CheckedBat(gm.gameData->lastBat);
    // The price of this power-up is read from SKILL_NUM, while Evolution2 reads the first HP_COST.
    if (const BatMasterData* row = Row(gm, bat); row && Pay(gm, row->SKILL_NUM, coinsChanged))
        gm.SetGameDataBatEvolutionList(bat);
    gm.AnalyticsBatPowerUp();
}

void BatShop::Evolution2(GameManager& gm, const CoinsChanged& coinsChanged) {
    const int bat = WeaponUiController::CheckedBat(gm.gameData->lastBat);
    if (const BatMasterData* row = Row(gm, bat);
        row && !row->HP_COST.empty() && Pay(gm, row->HP_COST[0], coinsChanged))
        gm.SetGameDataBatEvolutionList2(bat);
}

}  // namespace game
