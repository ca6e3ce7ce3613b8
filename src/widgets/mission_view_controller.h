#pragma once

#include "platform/scene/component.h"

namespace game {

// The star of one mission: earned or empty, and the pop when it is earned.
class MissionViewController : public sb::Component {
  public:
    sb::GameObject* star = nullptr;
    sb::GameObject* starNo = nullptr;

    void Configure(const sb::Settings&) override;
    void SetStar(int clearNum);
    void StarAnimation();

  private:
};

}  // namespace game
