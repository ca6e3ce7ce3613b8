#pragma once

#include <functional>

#include "platform/event/event.h"

namespace sb {
class Component;
}

namespace game {

class TransitionBlackController;

// A bat selection's own black transition: clearing away before the selection shows, covering
// the screen between the stages of a run, and covering it before the home scene loads.
class BatSelectTransition {
  public:
    void Init(sb::Component* owner, TransitionBlackController* transition);

    // "out"; hides the transition at its end.
    void Out();
    // "out" without a listener.
    void OutOnly();
    // "in"; `covered` runs once the screen is black.
    void In(std::function<void()> covered);
    // "in", then play mode 0 is stored and the home scene loads.
    void BackHome();

    TransitionBlackController* transition() const { return transition_; }

  private:
    void Listen(std::function<void()> fn);
    sb::Component* owner_ = nullptr;
    TransitionBlackController* transition_ = nullptr;
};

}  // namespace game
