#pragma once

#include "platform/scene/component.h"

namespace sb {
class GameObject;
}

namespace game {

// A scrolling list of stage rows, made from its row template the first time it is shown.
//
// Settings: {"content": path of the rows' parent, "template": path of the row template (kept
//            hidden), "stages": 11}
class CMScrollStage : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;

  private:
    sb::GameObject* content_ = nullptr;
    sb::GameObject* template_ = nullptr;
    int stages_ = 0;
};

}  // namespace game
