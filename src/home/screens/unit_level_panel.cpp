/*
 * Binds and draws the parts common to the level panels, leaving the value in the middle to the
 * subclass. Configure finds the shared children and then calls the subclass's FindValueParts. A
 * subclass's SetUnit calls DrawLevel, draws its value and ends with DrawButton, which offers the
 * level-up or shows the maximum. A press comes back through OnLevelUp as EventLevelUp, so the
 * spending is left to the listener.
 */
#include "home/screens/unit_level_panel.h"

#include <array>

#include "home/screens/digit_row.h"
#include "home/screens/unit_level_up_button.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"
#include "widgets/number_controller.h"

namespace game {

NumberController* UnitLevelPanel::Digit(const char* child) const {
    return NumberController::FindPlace(*this, Tag(), child);
}

void UnitLevelPanel::Configure(const sb::Settings&) {
    LvNum1 = Digit("LvNum1");
    LvNum10 = Digit("LvNum10");
    LvNum100 = Digit("LvNum100");
    ButtonLevelUp = sb::Bind<sb::Button>(this, "ButtonLevelUp");
    // The same child as the line above: one pointer for the clicks, one for the prices.
    buttonLevelUpCost = sb::Bind<UnitLevelUpButton>(this, "ButtonLevelUp");
    ButtonLevelUpDisable = sb::Bind<UnitLevelUpButton>(this, "ButtonLevelUpDIsable");
    LevelMax = sb::Bind<sb::Image>(this, "LevelMax");
    FindValueParts();
}

void UnitLevelPanel::DrawLevel(int nLv) {
    // Highest place first, the reverse of the ones-first arrays in UnitLevelUpButton.
    const std::array<NumberController*, 3> places = {LvNum100, LvNum10, LvNum1};
    digit_row::FillFromLeft(places, nLv);
}

void UnitLevelPanel::DrawButton(int nLv, int costCoin, int costSweat) {
    if (nLv < kMaxLevel) {
        SetLevelUpButton(costCoin, costSweat);
        if (LevelMax) LevelMax->gameObject()->SetActive(false);
        return;
    }
    if (LevelMax) LevelMax->gameObject()->SetActive(true);
    if (ButtonLevelUp) {
        ButtonLevelUp->onClick.Clear();
        ButtonLevelUp->gameObject()->SetActive(false);
    }
    if (ButtonLevelUpDisable) ButtonLevelUpDisable->gameObject()->SetActive(false);
}

void UnitLevelPanel::SetLevelUpButton(int costCoin, int costSweat) {
    // Without game data both stay 0, so a level-up with any positive price is greyed.
    int coin = 0, sweat = 0;
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) {
        coin = gm->gameData->coin;
        sweat = gm->gameData->sweat;
    }
    const bool live = coin >= costCoin && sweat >= costSweat;
    if (ButtonLevelUp) {
        // Each draw binds again; without the clear, a press after two draws would fire
        // EventLevelUp twice.
        ButtonLevelUp->onClick.Clear();
        ButtonLevelUp->gameObject()->SetActive(live);
        if (live) ButtonLevelUp->onClick.Add(this, [this] { OnLevelUp(); });
    }
    if (ButtonLevelUpDisable) ButtonLevelUpDisable->gameObject()->SetActive(!live);
    // The prices go to whichever of the two buttons is now visible.
    UnitLevelUpButton* cost = live ? buttonLevelUpCost : ButtonLevelUpDisable;
    if (cost) cost->SetCost(costCoin, costSweat);
}

void UnitLevelPanel::OnLevelUp() {
    EventLevelUp.Invoke();
}

}  // namespace game
