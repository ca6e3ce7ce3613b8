#pragma once

#include <functional>
#include <span>

namespace sb {
class Button;
class Component;
class GameObject;
}  // namespace sb

namespace game {

// The menu's one on-screen idiom: a button per choice and a marker beside it. The current
// choice shows its marker; every other choice shows its button with exactly one listener.
class ChoiceRow {
  public:
    struct Choice {
        sb::Button* button = nullptr;
        sb::GameObject* marker = nullptr;
        std::function<void()> pick;
    };

    // Drops every listener of the row first, so a redraw never stacks them. `current` outside
    // the row shows every button.
    static void Draw(const sb::Component* owner, std::span<Choice> row, int current);
};

}  // namespace game
