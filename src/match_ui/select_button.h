#pragma once

#include <functional>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class PointerClick;
}

namespace game {

// What the bat tiles and the batter-side buttons share: a click on a button that is not chosen
// (and not blocked) plays the selection sound and raises myEvent; the button never marks itself.
// The click binding can be taken off (Play) and put back, and is armed at most once.
class SelectButton : public sb::Component {
  public:
    bool isSelected = false;
    sb::Event myEvent;
    sb::PointerClick* eventTrigger = nullptr;
    sb::Event::Id entry = 0;

    // The one listener of myEvent, dropped with `owner`.
    void Listen(const sb::Object* owner, std::function<void()> fn);
    void OnSelect();
    void OnPlayBall();
    void ReSetSelectButton();

  protected:
    // Takes (or adds) the pointer component of the object and arms the click.
    void BindClick();
    virtual bool Blocked() const { return false; }
};

}  // namespace game
