#include "home/screens/weapon_fixture_driver.h"

#include "home/screens/fixture_start.h"
#include "home/screens/weapon_ui_controller.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "state/game_manager.h"
#include "widgets/coin_view_controller.h"

namespace game {

namespace {
constexpr int kMaxLevel = 10;
}

void WeaponFixtureDriver::Configure(const sb::Settings& s) {
    screen_ = s.Object("screen");
    coinView_ = s.Object("coinView");
    if (s.Has("seed")) seed_ = s.raw()["seed"];
}

void WeaponFixtureDriver::Start() {
    StartRoutine(Open());
}

sb::Routine WeaponFixtureDriver::Open() {
    co_await sb::WaitUntil{FixtureStart::TablesLoaded};
    ui_ = FixtureStart::Open<WeaponUiController>(seed_, screen_.get());
    if (!ui_) co_return;
    ui_->EventBatSelect.Clear();
    ui_->EventBatSelect.Add(this, [this] { OnBatSelect(); });
    ui_->EventBatBuy.Clear();
    ui_->EventBatBuy.Add(this, [this] { OnBatBuy(); });
    ui_->EventBatLevelUp.Clear();
    ui_->EventBatLevelUp.Add(this, [this] { OnBatLevelUp(); });
    ui_->EventBatEvolution.Clear();
    ui_->EventBatEvolution.Add(this, [this] { OnBatEvolution(); });
    ui_->EventBatEvolution2.Clear();
    ui_->EventBatEvolution2.Add(this, [this] { OnBatEvolution2(); });
    ui_->Init(*GameManager::Instance()->gameData);
    ShowCoins();
}

void WeaponFixtureDriver::ShowCoins() {
    sb::GameObject* o = coinView_.get();
    if (auto* c = o ? o->GetComponent<CoinViewController>() : nullptr)
        c->SetCoin(GameManager::Instance()->gameData->coin);
}

bool WeaponFixtureDriver::Pay(int price) {
    GameManager* gm = GameManager::Instance();
    if (gm->gameData->coin < price) return false;
    gm->SetGameDataCoinNum(false, price);
    ShowCoins();
    return true;
}

const BatMasterData* WeaponFixtureDriver::Row(int bat) {
    const auto& rows = GameManager::Instance()->GetBatMasterDatas();
    return bat >= 1 && bat <= static_cast<int>(rows.size()) ? &rows[bat - 1] : nullptr;
}

void WeaponFixtureDriver::OnBatSelect() {
    GameManager* gm = GameManager::Instance();
    const int bat = WeaponUiController::CheckedBat(ui_->selectedBatNum);
    if (WeaponUiController::EntryOf(gm->gameData->batList, bat) > 0) gm->SetGameDataLastBat(bat);
    ui_->OnBatSelect(*gm->gameData);
}

void WeaponFixtureDriver::OnBatBuy() {
    GameManager* gm = GameManager::Instance();
    GameData& d = *gm->gameData;
    const int bat = WeaponUiController::CheckedBat(ui_->selectedBatNum);
    gm->SetGameDataLastBat(bat);
    const BatMasterData* row = Row(bat);
    if (WeaponUiController::EntryOf(d.batList, bat) == 0 && row && Pay(row->PRICE))
        gm->SetGameDataBatList(bat, 1);
    gm->AnalyticsBatBuy();
    ui_->OnBatBuy(d);
}

void WeaponFixtureDriver::OnBatLevelUp() {
    GameManager* gm = GameManager::Instance();
    GameData& d = *gm->gameData;
    const int bat = WeaponUiController::CheckedBat(ui_->selectedBatNum);
    gm->SetGameDataLastBat(bat);
    const int level = WeaponUiController::EntryOf(d.batList, bat);
    const BatMasterData* row = Row(bat);
    // Level 10 has no level-up price: a stray request is refused, not paid past the list.
    if (level >= kMaxLevel || !row) {
        sb::log::Warn("[WeaponFixtureDriver] bat " + std::to_string(bat) + " at level " +
                      std::to_string(level) + " has no level-up");
        ui_->OnBatSelect(d);
        return;
    }
    const int entry = level > 0 ? level - 1 : 0;
    if (entry < static_cast<int>(row->CRI_COST.size()) && Pay(row->CRI_COST[entry]))
        gm->SetGameDataBatList(bat, level + 1);
    gm->AnalyticsBatLevelUp();
    ui_->OnBatLevelUp(d);
}

// The power-ups act on the last bat: they are offered only for an owned bat, stored on selection.
void WeaponFixtureDriver::OnBatEvolution() {
    GameManager* gm = GameManager::Instance();
    const int bat = WeaponUiController::CheckedBat(gm->gameData->lastBat);
    if (const BatMasterData* row = Row(bat); row && Pay(row->SKILL_NUM))
        gm->SetGameDataBatEvolutionList(bat);
    gm->AnalyticsBatPowerUp();
    ui_->OnBatEvolution(*gm->gameData);
}

void WeaponFixtureDriver::OnBatEvolution2() {
    GameManager* gm = GameManager::Instance();
    const int bat = WeaponUiController::CheckedBat(gm->gameData->lastBat);
    if (const BatMasterData* row = Row(bat); row && !row->HP_COST.empty() && Pay(row->HP_COST[0]))
        gm->SetGameDataBatEvolutionList2(bat);
    ui_->OnBatEvolution2(*gm->gameData);
}

}  // namespace game
