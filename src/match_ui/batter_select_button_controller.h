#pragma once

#include "match_ui/select_button.h"

namespace sb {
class Image;
}

namespace game {

// One batter-side button ("RightHanded", "LeftHanded"). A click while not chosen raises myEvent;
// the button never marks itself.
class BatterSelectButtonController : public SelectButton {
  public:
    sb::Image* EnableFrame = nullptr;
    sb::Image* OnFrame = nullptr;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void SetSelected();
    void SetEnable();

  private:
};

}  // namespace game
