#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class CanvasGroup;
class Image;
}  // namespace sb

namespace game {

class NumberController;

// The level of the bat on show: its digit, ten pips, and the marks of its two power-ups.
class WeaponLvUnitController : public sb::Component {
  public:
    NumberController* LvNum1 = nullptr;
    sb::Image* LvNum10 = nullptr;
    std::vector<float> lvNum1xList = {-37, -42};  // levels 1 to 9, level 10
    std::vector<sb::Image*> lvGaugeList;          // pip k at k - 1
    sb::Image* LvGaugeRainbow = nullptr;
    sb::Image* LvGaugePowerUp2 = nullptr;

    void Configure(const sb::Settings&) override;
    void SetLv(int lvNum, bool isEvolution, bool isEvolution2);
    void FadeIn();
    void ShowLvUpAnimation(int lvNum);
    void ShowEvolutionAnimation();
    void ShowEvolutionAnimation2();

  private:
    void Pop(sb::GameObject* o);
    void FadeMark(sb::Image* mark);
    sb::CanvasGroup* cg_ = nullptr;
};

}  // namespace game
