#pragma once

#include "platform/scene/component.h"

namespace sb {
class Image;
class Slider;
}  // namespace sb

namespace game {

class GaugeIconController;
class NumberController;

// The bat's hit-point gauge of the single-bat modes, with the bat icon, the marks of the
// advertisement's extra hit points and attack, and the damage digits of the last ball.
class BatHpGaugeController : public sb::Component {
  public:
    sb::Slider* batHpGauge = nullptr;
    GaugeIconController* batIconController = nullptr;
    sb::Image* BatDamageNum1 = nullptr;
    NumberController* BatDamageNum1Con = nullptr;
    sb::Image* BatDamageNum10 = nullptr;
    NumberController* BatDamageNum10Con = nullptr;
    sb::Image* BatDamageNum100 = nullptr;
    NumberController* BatDamageNum100Con = nullptr;
    sb::Image* BatDamageNum1000 = nullptr;
    NumberController* BatDamageNum1000Con = nullptr;
    sb::Image* IconPlusHp = nullptr;
    sb::Image* IconPlusAtk = nullptr;
    int hpX = 20;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void Init(int maxBatHp, int batterPos, int batNum, bool isPlusHp, bool isPlusAtk);
    void ChangeBat(int maxBatHp, int batHp, int batterPos, int batNum, bool isPlusHp,
                   bool isPlusAtk);
    void SetBatHpGauge(float hp, float beforeHp, float dmg, bool isAnimation);
    void HideBatDamageNum();
    // 10000 and more leaves the digits as they were.
    void SetBatDamageNum(int value);

  private:
    void SetMarks(bool isPlusHp, bool isPlusAtk);
};

}  // namespace game
