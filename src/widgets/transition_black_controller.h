#pragma once

#include <string_view>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
}

namespace game {

// The black screen between screens and scenes. Its animator holds the states "out", "in",
// "idle", "loading", "InInner" and "OutInner"; the clips call EndAnimation at their end, which
// raises myEvent. Callers add a one-shot listener just before starting a transition.
class TransitionBlackController : public sb::Component {
  public:
    TransitionBlackController();
    void Awake() override;

    void OutTransition();  // black clears away
    void InTransition();   // the screen goes black
    void Hide();
    void ShowBlack();
    void InInnerTransition();
    void OutInnerTransition();
    void EndAnimation();

    sb::Animator* animator = nullptr;
    sb::Event myEvent;

  private:
    // The transition object may start inactive, before Awake has taken the animator.
    sb::Animator* Anim();
    void PlayState(std::string_view state);
};

}  // namespace game
