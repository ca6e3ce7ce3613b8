#pragma once

#include <functional>

namespace sb {
class GameObject;
}

namespace game {

// The slides of a bat selection's panels: in from the right edge to x 0, out to the left edge,
// 0.3 s each with the default ease, on scaled time (a paused match freezes them).
class BatSelectPanelSlide {
  public:
    static constexpr float kParkedX = 270;
    static constexpr float kOutX = -270;
    static constexpr float kDuration = 0.3f;

    static void Park(sb::GameObject* panel);
    static void In(sb::GameObject* panel, float delay);
    static void Out(sb::GameObject* panel, float delay, std::function<void()> done = nullptr);
};

}  // namespace game
