/*
 * Draws a bat tile for the normal, revenge and parallel selections. Each Init first derives
 * isDisable from the level, because SetSelected and SetEnable return at once on a disabled tile
 * and Blocked() reports the same flag to the base class. A level of 0 or less is drawn by
 * DrawLocked, a higher one by DrawOwned, and then the frame is chosen. Each Init also hides the
 * parts that its mode does not use.
 */
#include "match_ui/bat_select_button_controller.h"

#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "widgets/number_controller.h"

namespace game {

namespace {

void Show(sb::Component* c, bool visible) {
    if (c) c->gameObject()->SetActive(visible);
}

}  // namespace

void BatSelectButtonController::Configure(const sb::Settings&) {
    // NumLv is bound twice: as the image to show or hide, and as the controller that sets its
    // digit.
    sb::BindAll(this, {{"EnableFrame", EnableFrame},
                       {"OnFrame", OnFrame},
                       {"DisableFrame", DisableFrame},
                       {"Bat", Bat},
                       {"TxtLv", TxtLv},
                       {"NumLv", NumLv},
                       {"NumLv", NumLvController},
                       {"NumLv0", NumLv0},
                       {"HpGauge", HpGauge},
                       {"BatDummy", BatDummy},
                       {"iconLock", IconLock},
                       {"iconBatsu", IconBatsu},
                       {"iconPowerUp", IconPowerUp},
                       {"iconPowerUp2", IconPowerUp2},
                       {"Cost", Cost},
                       {"Cost/NumCost", NumCost}});
}

void BatSelectButtonController::OnSubtreeConfigured() {
    Show(IconPowerUp2, false);
    BindClick();
}

// Hides just the parts that DrawOwned or a frame choice turns on; the cross, gauge and cost plate
// depend on the mode and are left to the caller.
void BatSelectButtonController::DrawLocked() {
    // A tile that cannot be chosen is never the chosen one, whatever the saved choice says.
    isSelected = false;
    for (sb::Component* c : std::initializer_list<sb::Component*>{
             EnableFrame, OnFrame, Bat, TxtLv, NumLv, NumLv0, IconPowerUp, IconPowerUp2})
        Show(c, false);
}

void BatSelectButtonController::DrawOwned(int lv, bool isPowerUp, bool isPowerUp2) {
    Show(BatDummy, false);
    Show(IconLock, false);
    Show(Bat, true);
    Show(TxtLv, true);
    Show(NumLv, true);
    // The second power-up mark replaces the first.
    Show(IconPowerUp, isPowerUp && !isPowerUp2);
    Show(IconPowerUp2, isPowerUp2);
    // One digit image: level 10 reads "1" followed by the fixed "0".
    const bool ten = lv > 9;
    Show(NumLv0, ten);
    // 7 is drawn as it is, while 10 passes 1 and lets NumLv0 add the zero. A level above kMaxLevel
    // would also read as 10.
    if (NumLvController) NumLvController->SetNum(ten ? 1 : lv, true);
}

void BatSelectButtonController::InitNormalMode(int lv, bool selected, bool isPowerUp,
                                               bool isPowerUp2) {
    isSelected = selected;
    Show(IconBatsu, false);
    Show(HpGauge, false);
    Show(Cost, false);
    isDisable = lv <= 0;
    if (isDisable) {
        DrawLocked();
        return;
    }
    Show(DisableFrame, false);
    DrawOwned(lv, isPowerUp, isPowerUp2);
    if (selected)
        SetSelected();
    else
        SetEnable();
}

void BatSelectButtonController::InitRevengeMode(int lv, int hp, int maxHp, bool selected,
                                                bool isPowerUp, bool isPowerUp2) {
    isSelected = selected;
    Show(Cost, false);
    isDisable = lv <= 0;
    if (isDisable) {
        DrawLocked();
        Show(IconBatsu, false);
        Show(HpGauge, false);
        return;
    }
    DrawOwned(lv, isPowerUp, isPowerUp2);
    if (HpGauge) {
        Show(HpGauge, true);
        // A maximum of 0 or less, such as a missing entry in a saved list, becomes 1 so that the
        // range is not empty.
        HpGauge->SetRange(0, static_cast<float>(maxHp > 0 ? maxHp : 1));
        HpGauge->SetValueWithoutNotify(static_cast<float>(hp));
    }
    if (hp <= 0) {
        // Broken in this run: crossed out, no longer chosen nor clickable.
        Show(IconBatsu, true);
        Show(DisableFrame, true);
        Show(EnableFrame, false);
        Show(OnFrame, false);
        // DrawOwned has already run, so a broken bat keeps its picture and level, but the flag
        // blocks clicks and stops a later SetEnable from bringing its frame back.
        isDisable = true;
        isSelected = false;
        return;
    }
    Show(IconBatsu, false);
    Show(DisableFrame, false);
    if (selected)
        SetSelected();
    else
        SetEnable();
}

// Takes no selected flag: SetEnable below leaves an owned tile not chosen, and SetSelected has to
// mark it afterwards.
void BatSelectButtonController::InitParallel(int lv, bool isPowerUp, bool isPowerUp2, int cost) {
    Show(IconBatsu, false);
    Show(HpGauge, false);
    isDisable = lv <= 0;
    if (isDisable) {
        DrawLocked();
        Show(Cost, false);
        return;
    }
    Show(DisableFrame, false);
    DrawOwned(lv, isPowerUp, isPowerUp2);
    SetEnable();
    Show(Cost, true);
    if (NumCost) NumCost->SetNum(cost, false);
}

void BatSelectButtonController::SetSelected() {
    // BatSelectController::SetSelectBat calls this or SetEnable on its tiles without asking
    // whether they are locked or broken, so the check has to be here.
    if (isDisable) return;
    isSelected = true;
    Show(OnFrame, true);
    Show(EnableFrame, false);
    Show(DisableFrame, false);
}

void BatSelectButtonController::SetEnable() {
    if (isDisable) return;
    isSelected = false;
    Show(EnableFrame, true);
    Show(OnFrame, false);
    Show(DisableFrame, false);
}

}  // namespace game
