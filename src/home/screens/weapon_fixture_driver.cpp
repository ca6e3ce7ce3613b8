/*
 * Runs the weapon screen on its own from seeded data, standing between the screen and BatShop.
 * Start launches a routine that waits for the tables, opens the screen, wires its events and draws
 * it. From then on each event changes the game data through BatShop first and then hands that data
 * back to the screen to redraw.
 */
#include "home/screens/weapon_fixture_driver.h"

#include "home/screens/bat_shop.h"
#include "home/screens/fixture_start.h"
#include "home/screens/weapon_ui_controller.h"
#include "platform/scene/settings.h"
#include "state/game_manager.h"
#include "widgets/coin_view_controller.h"

namespace game {

void WeaponFixtureDriver::Configure(const sb::Settings& s) {
    screen_ = s.Object("screen");
    coinView_ = s.Object("coinView");
    // Without a seed in the settings, seed_ keeps its initial value.
    if (s.Has("seed")) seed_ = s.raw()["seed"];
}

void WeaponFixtureDriver::Start() {
    StartRoutine(Open());
}

sb::Routine WeaponFixtureDriver::Open() {
    // The screen is opened after the tables are in, so nothing below runs before that.
    co_await sb::WaitUntil{FixtureStart::TablesLoaded};
    ui_ = FixtureStart::Open<WeaponUiController>(seed_, screen_.get());
    if (!ui_) co_return;
    // Clearing first leaves this driver as the one listener, so a press can't be handled twice.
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
    // Comes after the wiring, so an event raised during Init would already reach the handlers.
    ui_->Init(*GameManager::Instance()->gameData);
    ShowCoins();
}

void WeaponFixtureDriver::ShowCoins() {
    sb::GameObject* o = coinView_.get();
    // A missing object or component just means no coin display.
    if (auto* c = o ? o->GetComponent<CoinViewController>() : nullptr)
        c->SetCoin(GameManager::Instance()->gameData->coin);
}

void WeaponFixtureDriver::OnBatSelect() {
    GameManager* gm = GameManager::Instance();
    BatShop::Select(*gm, ui_->selectedBatNum);
    ui_->OnBatSelect(*gm->gameData);
}

void WeaponFixtureDriver::OnBatBuy() {
    GameManager* gm = GameManager::Instance();
    // The callback ignores its number and reads the coins from the game data, the same source Open
    // uses.
    BatShop::Buy(*gm, ui_->selectedBatNum, [this](int) { ShowCoins(); });
    ui_->OnBatBuy(*gm->gameData);
}

void WeaponFixtureDriver::OnBatLevelUp() {
    GameManager* gm = GameManager::Instance();
    // On failure the screen is still redrawn, but as a plain selection, without the level-up path.
    if (BatShop::LevelUp(*gm, ui_->selectedBatNum, [this](int) { ShowCoins(); }))
        ui_->OnBatLevelUp(*gm->gameData);
    else
        ui_->OnBatSelect(*gm->gameData);
}

void WeaponFixtureDriver::OnBatEvolution() {
    GameManager* gm = GameManager::Instance();
    // Takes no bat number, unlike Buy and LevelUp, so the bat isn't chosen here.
    BatShop::Evolution(*gm, [this](int) { ShowCoins(); });
    ui_->OnBatEvolution(*gm->gameData);
}

void WeaponFixtureDriver::OnBatEvolution2() {
    GameManager* gm = GameManager::Instance();
    BatShop::Evolution2(*gm, [this](int) { ShowCoins(); });
    ui_->OnBatEvolution2(*gm->gameData);
}

}  // namespace game
