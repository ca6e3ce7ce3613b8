#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class Image;
}  // namespace sb

namespace game {

class SimpleAnimation;

// One bat's tile on the bat screen: its selection marks and the three effects played after a
// purchase, a level-up and a power-up.
class WeaponUnitController : public sb::Component {
  public:
    sb::Image* selectedArrow = nullptr;
    sb::Image* selectedLight = nullptr;
    SimpleAnimation* lockOpenAnimation = nullptr;
    SimpleAnimation* levelUpAnimation = nullptr;
    SimpleAnimation* evolutionAnimation = nullptr;
    bool isSelected = false;
    sb::Event myEvent;
    sb::Event EventEndAnimation;

    void Configure(const sb::Settings&) override;
    void OnDisable() override;

    void SetSelected(bool selected);
    void ShowLockOpenAnimation();
    void ShowLevelUpAnimation();
    void ShowEvolutionAnimation();
    void OnShowLockOpenAnimation();
    void OnShowLevelUpAnimation();
    void OnShowEvolutionAnimation();
    // The tile's pointer-click callback.
    void OnClick();
    // An effect is on show.
    bool effectRunning() const { return running_ != nullptr; }

  private:
    void Play(SimpleAnimation* a, const char* state);
    void End(SimpleAnimation* a);
    sb::Button* button_ = nullptr;
    SimpleAnimation* running_ = nullptr;
};

}  // namespace game
