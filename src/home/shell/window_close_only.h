#pragma once

#include "home/shell/home_window.h"

namespace game {

// A window with one close button (the gym's help).
class WindowCloseOnly : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;

    void Configure(const sb::Settings&) override;
    void Show();
    void Close();
};

}  // namespace game
