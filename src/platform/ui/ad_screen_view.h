#pragma once

#include "platform/scene/component.h"

namespace sb {

class Button;
class Text;

// Draws the advertisement that is showing: a full-screen panel over everything, its countdown
// and a close button. Lives in the persistent scene; hidden while no advertisement shows.
//
// Settings: {"panel": path, "countdown": path to a Text, "close": path to a Button}
class AdScreenView : public Component {
  public:
    void Configure(const Settings& s) override;
    void Start() override;
    void LateUpdate() override;

  private:
    GameObject* panel_ = nullptr;
    Text* countdown_ = nullptr;
    Button* close_ = nullptr;
    int shownSeconds_ = -1;
};

}  // namespace sb
