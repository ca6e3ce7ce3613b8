#pragma once

#include "home/shell/home_window.h"

namespace sb {
class GameObject;
}

namespace game {

// The notice over a mission window that a power-up group became available: one picture per
// group and a close button.
class WindowPowerup : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonOk = nullptr;  // closes as well
    sb::GameObject* Bat1 = nullptr;
    sb::GameObject* Bat2 = nullptr;
    sb::GameObject* Bat3 = nullptr;

    void Configure(const sb::Settings&) override;
    // Shows the picture of group numP (1 to 3) alone; another number leaves the pictures as
    // they were.
    void Show(int numP);
    void Close();
};

}  // namespace game
