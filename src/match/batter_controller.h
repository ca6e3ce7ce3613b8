#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
}

namespace game {

// The batter of one lane. The broken-bat clips end with EndBattingAnimation.
class BatterController : public sb::Component {
  public:
    sb::Animator* animator = nullptr;
    sb::Event myEvent;
    sb::Weak<sb::GameObject> kira1, kira2, kira3;  // "batterKira1" .. "batterKira3"
    sb::Animator* auraAnimator = nullptr;          // of "spAura"

    void Configure(const sb::Settings& s) override;
    void Awake() override;

    void Play(const char* state);
    void Batting();
    void Win();
    void ShowAura();
    void HideAura();

    // Clip callback.
    void EndBattingAnimation();

  private:
    sb::Routine ShowKira();
    sb::Weak<sb::GameObject> aura_;
};

}  // namespace game
