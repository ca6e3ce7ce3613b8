#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

// What the small home windows share: their buttons, bound while the window opens, and the
// closing event. A press clears every button first, so each works once per opening and taps
// during the closing do nothing.
class HomeWindow : public sb::Component {
  public:
    sb::Event EventClose;

  protected:
    // Finds the buttons among the window's direct children.
    void FindButtons(std::initializer_list<std::pair<std::string_view, sb::Button**>> buttons);
    static void Bind(sb::Button* button, sb::Component* owner, std::function<void()> fn);
    void ClearButtons();
    // Clears every button, plays the button sound and raises `e`.
    void Press(sb::Event& e);
    static void PlayButtonSound();

  private:
    std::vector<sb::Button*> buttons_;
};

}  // namespace game
