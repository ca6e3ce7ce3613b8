#pragma once

#include "home/shell/home_window.h"

namespace game {

// The home scene's failure notice; OK and close both close it.
class WindowError : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonOk = nullptr;

    void Configure(const sb::Settings&) override;
    void Show();
    void Close();
};

}  // namespace game
