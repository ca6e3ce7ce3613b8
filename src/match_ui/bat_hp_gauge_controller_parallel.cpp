/*
 * Drives the gauge of one bat on either side of the parallel mode. Init fills the gauge through
 * ChangeBat, sets the marks for its side and shows the object; a later ChangeBat touches only the
 * slider and the icon, so the marks stay as Init left them. Damage numbers go to the BatDamageNum
 * child, which also hides its own digits at the start.
 */
#include "match_ui/bat_hp_gauge_controller_parallel.h"

#include "match_ui/bat_damage_num.h"
#include "match_ui/bat_mark_places.h"
#include "match_ui/display_helpers.h"
#include "match_ui/gauge_drain.h"
#include "match_ui/gauge_icon_controller.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace game {

void BatHpGaugeControllerParallel::Configure(const sb::Settings&) {
    batHpGauge = sb::Bind<sb::Slider>(this, "");
    batIconController = sb::Bind<GaugeIconController>(this, "IconBat");
    batDamageNum = sb::Bind<BatDamageNum>(this, "BatDamageNum");
    IconPlusHp = sb::Bind<sb::Image>(this, "IconPlusHp");
    IconPlusAtk = sb::Bind<sb::Image>(this, "IconPlusAtk");
}

void BatHpGaugeControllerParallel::OnSubtreeConfigured() {
    SetShown(IconPlusHp, false);
    SetShown(IconPlusAtk, false);
}

void BatHpGaugeControllerParallel::Init(int maxBatHp, int batterPos, int batNum, bool isPlusHp,
                                        bool isPlusAtk, bool isR) {
    ChangeBat(maxBatHp, maxBatHp, batterPos, batNum);
    SetShown(IconPlusHp, isPlusHp);
    SetShown(IconPlusAtk, isPlusAtk);
    // On the right the hit-point mark stays and the attack mark moves; on the left they swap
    // roles. With both marks on the left, attack keeps its place and hit points go to
    // kSecondMarkX. Keep isR the same for one gauge, because the first place is read from the mark
    // that stays, and the other side's call may have moved it.
    if (IconPlusHp && IconPlusAtk) {
        if (isR)
            PlaceMarks(*IconPlusHp->gameObject(), *IconPlusAtk->gameObject(),
                       !isPlusHp && isPlusAtk);
        else
            PlaceMarks(*IconPlusAtk->gameObject(), *IconPlusHp->gameObject(),
                       isPlusHp && !isPlusAtk);
    }
    gameObject()->SetActive(true);
}

void BatHpGaugeControllerParallel::ChangeBat(int maxBatHp, int batHp, int batterPos, int batNum) {
    if (batHpGauge) {
        batHpGauge->SetRange(0, static_cast<float>(maxBatHp));
        batHpGauge->SetValue(static_cast<float>(batHp));
    }
    if (batIconController) batIconController->SetIcon(batNum, batterPos);
}

void BatHpGaugeControllerParallel::SetBatHpGauge(float hp, float beforeHp, float dmg,
                                                 bool isAnimation) {
    SetBatGauge(*this, batHpGauge, hp, beforeHp, dmg, isAnimation, [this](int n) {
        if (batDamageNum) batDamageNum->SetBatDamageNum(n);
    });
}

void BatHpGaugeControllerParallel::HideBatDamageNum() {
    if (batDamageNum) batDamageNum->HideBatDamageNum();
}

}  // namespace game
