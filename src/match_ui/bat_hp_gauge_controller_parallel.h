#pragma once

#include "platform/scene/component.h"

namespace sb {
class Image;
class Slider;
}  // namespace sb

namespace game {

class BatDamageNum;
class GaugeIconController;

// The hit-point gauge of the right or the left bat in the parallel mode; its marks mirror
// between the two sides.
class BatHpGaugeControllerParallel : public sb::Component {
  public:
    sb::Slider* batHpGauge = nullptr;
    GaugeIconController* batIconController = nullptr;
    BatDamageNum* batDamageNum = nullptr;
    sb::Image* IconPlusHp = nullptr;
    sb::Image* IconPlusAtk = nullptr;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void Init(int maxBatHp, int batterPos, int batNum, bool isPlusHp, bool isPlusAtk, bool isR);
    void ChangeBat(int maxBatHp, int batHp, int batterPos, int batNum);
    void SetBatHpGauge(float hp, float beforeHp, float dmg, bool isAnimation);
    void HideBatDamageNum();

  private:
};

}  // namespace game
