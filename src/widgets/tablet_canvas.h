#pragma once

#include "platform/scene/component.h"

namespace game {

// Makes its canvas match height on tablets and width otherwise, once, before the first frame.
class TabletCanvas : public sb::Component {
  public:
    void Start() override;
};

}  // namespace game
