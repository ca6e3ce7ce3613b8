/*
 * Connects the tile strip and the detail panel to the home shell. Player actions come up from the
 * two children, pass a gate made of isAnimating and isDisable, and leave as this class's events;
 * the shell answers by calling the matching OnBat method with the game data. For a purchase or an
 * upgrade that answer runs Refresh, which closes the gate, plays the tile effect and updates the
 * detail. OnEndAnimation opens the gate again, whether the effect ended, the timeout ran out or
 * the screen was disabled.
 */
#include "home/screens/weapon_ui_controller.h"

#include "home/screens/weapon_detail_controller.h"
#include "home/screens/weapon_scroll_controller.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "state/game_data.h"

namespace game {

// Bats 1 to 13 pass unchanged; 0 or 14, for example, is logged and becomes 1.
int WeaponUiController::CheckedBat(int batNum) {
    if (batNum >= 1 && batNum <= kBats) return batNum;
    sb::log::Warn("[WeaponUiController] bat " + std::to_string(batNum) + " does not exist; bat 1");
    return 1;
}

int WeaponUiController::EntryOf(const std::vector<int>& list, int batNum) {
    return batNum >= 1 && batNum <= static_cast<int>(list.size()) ? list[batNum - 1] : 0;
}

void WeaponUiController::Awake() {
    isAnimating = false;
}

void WeaponUiController::Configure(const sb::Settings&) {
    weaponScrollController = sb::Bind<WeaponScrollController>(this, "WeaponScroll");
    weaponDetailController = sb::Bind<WeaponDetailController>(this, "WeaponDetail");
}

// Leaving the screen ends any tile effect (the tiles report it), and the gate with it.
void WeaponUiController::OnDisable() {
    timeout_.Cancel();
    // The order of disabling does not matter: either a tile has already reported and isAnimating
    // is false, or this call opens the gate and drops the listener before the tile reports.
    if (isAnimating) OnEndAnimation();
}

// Can be called again for new data: each event is cleared before its listener is added, so one
// press never fires twice.
void WeaponUiController::Init(const GameData& gameData) {
    const int bat = CheckedBat(gameData.lastBat);
    selectedBatNum = bat;
    if (WeaponScrollController* s = weaponScrollController) {
        s->myEvent.Clear();
        s->myEvent.Add(this, [this] { BatSelect(); });
        s->SetBatState(gameData.batList, bat);
    }
    if (WeaponDetailController* d = weaponDetailController) {
        d->EventBuy.Clear();
        d->EventBuy.Add(this, [this] { BatBuy(); });
        d->EventLevelUp.Clear();
        d->EventLevelUp.Add(this, [this] { BatLevelUp(); });
        d->EventEvolution.Clear();
        d->EventEvolution.Add(this, [this] { BatEvolution(); });
        d->EventEvolution2.Clear();
        d->EventEvolution2.Add(this, [this] { BatEvolution2(); });
        d->SetBatDetail(bat, EntryOf(gameData.batList, bat), gameData.coin,
                        EntryOf(gameData.batEvolutionList, bat),
                        EntryOf(gameData.batEvolutionList2, bat));
    }
}

void WeaponUiController::OnBatSelect(const GameData& gameData) {
    // Draws the bat the player tapped, which need not be gameData.lastBat; Init and Refresh draw
    // lastBat instead.
    const int bat = CheckedBat(selectedBatNum);
    if (weaponDetailController)
        weaponDetailController->SetBatDetail(bat, EntryOf(gameData.batList, bat), gameData.coin,
                                             EntryOf(gameData.batEvolutionList, bat),
                                             EntryOf(gameData.batEvolutionList2, bat));
}

void WeaponUiController::Refresh(const GameData& gameData,
                                 void (WeaponScrollController::*effect)(int), bool isLevelup) {
    // The effect plays on lastBat, so the data must already name the bat that was bought or
    // upgraded.
    const int bat = CheckedBat(gameData.lastBat);
    // The gate closes and the timer starts before the effect, because an effect with no tile or
    // clip ends inside the call below. Closing the gate afterwards would leave input locked until
    // the timeout.
    isAnimating = true;
    if (weaponDetailController) weaponDetailController->isAnimating = true;
    timeout_.Cancel();
    timeout_ = Invoke(
        [this] {
            if (!isAnimating) return;
            sb::log::Warn("[WeaponUiController] tile effect did not end; input open again");
            OnEndAnimation();
        },
        kEffectTimeout);
    if (WeaponScrollController* s = weaponScrollController) {
        // Subscribed before the effect starts, so that an immediate end is heard too.
        s->EventEndAnimation.Clear();
        s->EventEndAnimation.Add(this, [this] { OnEndAnimation(); });
        (s->*effect)(bat);
    }
    if (weaponDetailController)
        weaponDetailController->SetChangeStatus(bat, EntryOf(gameData.batList, bat), gameData.coin,
                                                isLevelup, EntryOf(gameData.batEvolutionList, bat),
                                                EntryOf(gameData.batEvolutionList2, bat));
}

void WeaponUiController::OnBatBuy(const GameData& gameData) {
    Refresh(gameData, &WeaponScrollController::ShowLockOpenAnimation, false);
}
void WeaponUiController::OnBatLevelUp(const GameData& gameData) {
    Refresh(gameData, &WeaponScrollController::ShowLevelupAnimation, true);
}
void WeaponUiController::OnBatEvolution(const GameData& gameData) {
    Refresh(gameData, &WeaponScrollController::ShowEvolutionAnimation, true);
}
// Both power-ups share one tile effect; the detail tells them apart by the two evolution entries.
void WeaponUiController::OnBatEvolution2(const GameData& gameData) {
    Refresh(gameData, &WeaponScrollController::ShowEvolutionAnimation, true);
}

void WeaponUiController::OnEndAnimation() {
    timeout_.Cancel();
    // After a timeout the tile may still finish; with the listener gone, that late end cannot open
    // the gate of a following effect early.
    if (weaponScrollController) weaponScrollController->EventEndAnimation.Clear();
    isAnimating = false;
    if (weaponDetailController) weaponDetailController->isAnimating = false;
}

void WeaponUiController::BatSelect() {
    if (isAnimating || isDisable) return;
    // Copied before the event goes out, because its listeners take the bat from selectedBatNum.
    if (weaponScrollController) selectedBatNum = weaponScrollController->selectedBatNum;
    EventBatSelect.Invoke();
}

void WeaponUiController::Relay(sb::Event& e) {
    if (isAnimating || isDisable) return;
    e.Invoke();
}

void WeaponUiController::BatBuy() {
    Relay(EventBatBuy);
}
void WeaponUiController::BatLevelUp() {
    Relay(EventBatLevelUp);
}
void WeaponUiController::BatEvolution() {
    Relay(EventBatEvolution);
}
void WeaponUiController::BatEvolution2() {
    Relay(EventBatEvolution2);
}

}  // namespace game
