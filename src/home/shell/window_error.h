#pragma once

#include <string>

#include "home/shell/home_window.h"

namespace sb {
class Image;
}

namespace game {

// The home scene's failure notice; OK and close both close it. It tells of a failed connection
// unless it is given another title and message (text keys).
class WindowError : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonOk = nullptr;

    void Configure(const sb::Settings&) override;
    void Show();
    void Show(const std::string& titleKey, const std::string& bodyKey);
    void Close();

  private:
    sb::Image* title_ = nullptr;
    sb::Image* body_ = nullptr;
    std::string titleSprite_, bodySprite_;  // as the scene gives them
};

}  // namespace game
