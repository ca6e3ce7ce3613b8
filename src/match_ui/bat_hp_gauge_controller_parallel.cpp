#include "match_ui/bat_hp_gauge_controller_parallel.h"

#include "match_ui/bat_damage_num.h"
#include "match_ui/bat_mark_places.h"
#include "match_ui/child_lookup.h"
#include "match_ui/gauge_drain.h"
#include "match_ui/gauge_icon_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace game {

namespace {
constexpr const char* kTag = "[BatHpGaugeControllerParallel]";
}

void BatHpGaugeControllerParallel::Awake() {
    Setup();
}

void BatHpGaugeControllerParallel::Setup() {
    if (initialised_) return;
    initialised_ = true;
    batHpGauge = gameObject()->GetComponent<sb::Slider>();
    if (!batHpGauge) sb::log::Error(std::string(kTag) + " '" + name() + "' has no Slider");
    batIconController = FindChildComponent<GaugeIconController>(*this, kTag, "IconBat");
    batDamageNum = FindChildComponent<BatDamageNum>(*this, kTag, "BatDamageNum");
    IconPlusHp = FindChildComponent<sb::Image>(*this, kTag, "IconPlusHp");
    IconPlusAtk = FindChildComponent<sb::Image>(*this, kTag, "IconPlusAtk");
    SetShown(IconPlusHp, false);
    SetShown(IconPlusAtk, false);
}

void BatHpGaugeControllerParallel::Init(int maxBatHp, int batterPos, int batNum, bool isPlusHp,
                                        bool isPlusAtk, bool isR) {
    ChangeBat(maxBatHp, maxBatHp, batterPos, batNum);
    SetShown(IconPlusHp, isPlusHp);
    SetShown(IconPlusAtk, isPlusAtk);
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
    Setup();
    if (batHpGauge) {
        batHpGauge->SetRange(0, static_cast<float>(maxBatHp));
        batHpGauge->SetValue(static_cast<float>(batHp));
    }
    if (batIconController) batIconController->SetIcon(batNum, batterPos);
}

void BatHpGaugeControllerParallel::SetBatHpGauge(float hp, float beforeHp, float dmg,
                                                 bool isAnimation) {
    Setup();
    if (!batHpGauge) return;
    if (!isAnimation) {
        batHpGauge->SetValue(hp);
        return;
    }
    StartRoutine(BatHpGaugeAnimation(hp, beforeHp, dmg));
}

sb::Routine BatHpGaugeControllerParallel::BatHpGaugeAnimation(float hp, float beforeHp, float dmg) {
    co_await GaugeDrain(batHpGauge, hp, beforeHp, dmg, [this](int n) {
        if (batDamageNum) batDamageNum->SetBatDamageNum(n);
    });
}

void BatHpGaugeControllerParallel::HideBatDamageNum() {
    Setup();
    if (batDamageNum) batDamageNum->HideBatDamageNum();
}

}  // namespace game
