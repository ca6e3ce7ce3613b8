#pragma once

#include "home/shell/home_window.h"

namespace game {

// The rate prompt and the congratulations window: the review button opens the store page on
// every press and leaves the window open; close closes it.
class WindowRategameController : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonReview = nullptr;

    void Configure(const sb::Settings&) override;
    void SetSettingWindow();
    void OnReview();
    void Close();
};

}  // namespace game
