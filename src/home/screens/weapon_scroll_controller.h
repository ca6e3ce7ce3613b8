#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class ScrollView;
}

namespace game {

class WeaponUnitController;

// The strip of the thirteen bat tiles in a horizontal scroll view.
class WeaponScrollController : public sb::Component {
  public:
    static constexpr int kBats = 13;
    static constexpr float kScrollSeconds = 0.75f;

    std::vector<WeaponUnitController*> batList;  // bat n at n - 1
    // The scroll position that centres each bat, by bat - 1.
    std::vector<float> posList = {0,       0.0818f, 0.166f, 0.2488f, 0.3325f, 0.4157f, 0.5821f,
                                  0.6658f, 0.8313f, 0.915f, 0.7497f, 0.998f,  0.4989f};
    sb::TweenRef currentTween;
    sb::Event myEvent;
    int selectedBatNum = 1;
    sb::Event EventEndAnimation;
    WeaponUnitController* currentUnit = nullptr;
    sb::ScrollView* scrollView = nullptr;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void SetBatState(const std::vector<int>& batStates, int selectedBat);
    void OnBatClick(int batNum);
    void ShowLockOpenAnimation(int batNum);
    void ShowLevelupAnimation(int batNum);
    void ShowEvolutionAnimation(int batNum);
    void OnShowLockOpenAnimation();
    void OnShowLevelUpAnimation();
    void OnShowEvolutionAnimation();

    // The tile of bat n, null outside 1 to 13.
    WeaponUnitController* unitOf(int batNum) const;

  private:
    void StartEffect(int batNum, void (WeaponUnitController::*show)(),
                     void (WeaponScrollController::*onEnd)());
    void EndEffect();
};

}  // namespace game
