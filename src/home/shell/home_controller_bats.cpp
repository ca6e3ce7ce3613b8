// The home controller's answers to the bat screen and the gym.
#include "home/screens/bat_shop.h"
#include "home/screens/gym_ui_controller.h"
#include "home/screens/weapon_ui_controller.h"
#include "home/shell/home_controller.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_ui_controller.h"
#include "state/game_manager.h"

namespace game {

namespace {
// Builds the callback through which the shop reports a new coin total. It holds a plain pointer,
// so the HUD must outlive the callback; a null HUD is tolerated and shows nothing.
BatShop::CoinsChanged ShowCoinsOn(UiHudController* hud) {
    return [hud](int coins) {
        if (hud) hud->SetCoin(coins);
    };
}
}  // namespace

void HomeController::OnBatSelect() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    // The shop works on the record first, and the screen is then called with the result; the buy
    // and evolution handlers follow the same order.
    BatShop::Select(*gm, uiWeaponController->selectedBatNum);
    uiWeaponController->OnBatSelect(*gm->gameData);
}

void HomeController::OnBatBuy() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    // The screen is told after the attempt whatever its outcome, and takes what it needs from the
    // record.
    BatShop::Buy(*gm, uiWeaponController->selectedBatNum, ShowCoinsOn(uiHudController));
    uiWeaponController->OnBatBuy(*gm->gameData);
}

void HomeController::OnBatLevelUp() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    // When the shop reports no level-up, the screen gets the plain selection call, so the level-up
    // response is kept for a real one.
    if (BatShop::LevelUp(*gm, uiWeaponController->selectedBatNum, ShowCoinsOn(uiHudController)))
        uiWeaponController->OnBatLevelUp(*gm->gameData);
    else
        uiWeaponController->OnBatSelect(*gm->gameData);
}

void HomeController::OnBatEvolution() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    BatShop::Evolution(*gm, ShowCoinsOn(uiHudController));
    uiWeaponController->OnBatEvolution(*gm->gameData);
}

void HomeController::OnBatEvolution2() {
    GameManager* gm = Manager();
    if (isTransition || !gm) return;
    BatShop::Evolution2(*gm, ShowCoinsOn(uiHudController));
    uiWeaponController->OnBatEvolution2(*gm->gameData);
}

void HomeController::GymOnLevelUp() {
    // The gym has paid already.
    if (GameManager* gm = Manager()) uiHudController->SetCoin(gm->gameData->coin);
}

void HomeController::GymOpenWindow() {
    uiSetIsDisable(true);
    uiWindowController->EventOnClose.Clear();
    uiWindowController->EventOnClose.Add(this, [this] { GymCloseWindow(); });
    uiWindowController->OpenWindowGym();
}

void HomeController::GymCloseWindow() {
    uiWindowController->EventOnClose.Clear();
    GameManager* gm = Manager();
    // Runs after the gym window closes and before the gates open; a record with isGymNew at 1
    // skips it.
    if (gm && gm->gameData->isGymNew != 1) uiGymController->FitstStart(*gm->gameData);
    uiSetIsDisable(false);
}

}  // namespace game
