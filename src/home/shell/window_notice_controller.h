#pragma once

#include "home/shell/home_window.h"

namespace game {

// A yes-or-no question (the quit confirmation): yes raises EventYes, no and close EventClose.
class WindowNoticeController : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonYes = nullptr;
    sb::Button* ButtonNo = nullptr;
    sb::Event EventYes;

    void Configure(const sb::Settings&) override;
    void Show();
    void OnYes();
    void Close();
};

}  // namespace game
