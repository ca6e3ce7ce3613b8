/*
 * Drives the slider, icon, extra marks and damage digits of one bat. Init shows a full gauge by
 * way of ChangeBat, which can also be called alone to put in a bat with fewer hit points left.
 * SetBatHpGauge leaves the change of the bar to the shared SetBatGauge and gives it
 * SetBatDamageNum as the callback for the number. The digits are switched and set here but not
 * moved.
 */
#include "match_ui/bat_hp_gauge_controller.h"

#include <array>

#include "match_ui/bat_damage_num.h"
#include "match_ui/bat_mark_places.h"
#include "match_ui/display_helpers.h"
#include "match_ui/gauge_drain.h"
#include "match_ui/gauge_icon_controller.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[BatHpGaugeController]";

}  // namespace

void BatHpGaugeController::Configure(const sb::Settings&) {
    batHpGauge = sb::Bind<sb::Slider>(this, "");
    batIconController = sb::Bind<GaugeIconController>(this, "IconBat");
    FindDigit(*this, kTag, "BatDamageNum1", BatDamageNum1, BatDamageNum1Con);
    FindDigit(*this, kTag, "BatDamageNum10", BatDamageNum10, BatDamageNum10Con);
    FindDigit(*this, kTag, "BatDamageNum100", BatDamageNum100, BatDamageNum100Con);
    FindDigit(*this, kTag, "BatDamageNum1000", BatDamageNum1000, BatDamageNum1000Con);
    IconPlusHp = sb::Bind<sb::Image>(this, "IconPlusHp");
    IconPlusAtk = sb::Bind<sb::Image>(this, "IconPlusAtk");
}

void BatHpGaugeController::OnSubtreeConfigured() {
    SetShown(IconPlusHp, false);
    SetShown(IconPlusAtk, false);
    HideBatDamageNum();
}

void BatHpGaugeController::Init(int maxBatHp, int batterPos, int batNum, bool isPlusHp,
                                bool isPlusAtk) {
    // maxBatHp is passed twice, as the range and as the value, so the gauge starts full.
    ChangeBat(maxBatHp, maxBatHp, batterPos, batNum, isPlusHp, isPlusAtk);
    gameObject()->SetActive(true);
}

void BatHpGaugeController::ChangeBat(int maxBatHp, int batHp, int batterPos, int batNum,
                                     bool isPlusHp, bool isPlusAtk) {
    if (batHpGauge) {
        batHpGauge->SetRange(0, static_cast<float>(maxBatHp));
        batHpGauge->SetValue(static_cast<float>(batHp));
    }
    if (batIconController) batIconController->SetIcon(batNum, batterPos);
    SetMarks(isPlusHp, isPlusAtk);
    // Position 1 puts the gauge at hpX and any other at -hpX, by default 20 and -20; height and
    // depth stay as they are.
    transform().localPosition.x = static_cast<float>(batterPos == 1 ? hpX : -hpX);
}

void BatHpGaugeController::SetMarks(bool isPlusHp, bool isPlusAtk) {
    SetShown(IconPlusHp, isPlusHp);
    SetShown(IconPlusAtk, isPlusAtk);
    // The hit-point mark keeps its place. The attack mark takes that place when it is alone, and
    // the second place when both show.
    if (IconPlusHp && IconPlusAtk)
        PlaceMarks(*IconPlusHp->gameObject(), *IconPlusAtk->gameObject(), !isPlusHp && isPlusAtk);
}

void BatHpGaugeController::SetBatHpGauge(float hp, float beforeHp, float dmg, bool isAnimation) {
    SetBatGauge(*this, batHpGauge, hp, beforeHp, dmg, isAnimation,
                [this](int n) { SetBatDamageNum(n); });
}

void BatHpGaugeController::SetBatDamageNum(int value) {
    std::array<int, BatDamageNum::kPlaces> places{};
    const int digits = BatDamageNum::Split(value, places);
    // Going on with 0 digits would hide the whole row, since p < digits would fail for each place.
    if (digits == 0) return;
    NumberController* row[] = {BatDamageNum1Con, BatDamageNum10Con, BatDamageNum100Con,
                               BatDamageNum1000Con};
    for (int p = 0; p < BatDamageNum::kPlaces; ++p) {
        if (!row[p]) continue;
        row[p]->gameObject()->SetActive(p < digits);
        if (p < digits) row[p]->SetNum(places[p], false);
    }
}

void BatHpGaugeController::HideBatDamageNum() {
    for (sb::Image* i : {BatDamageNum1, BatDamageNum10, BatDamageNum100, BatDamageNum1000})
        SetShown(i, false);
}

}  // namespace game
