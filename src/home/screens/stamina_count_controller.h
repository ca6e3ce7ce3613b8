#pragma once

#include "platform/scene/component.h"

namespace game {

class NumberController;

// The time to the next stamina point, as M:SS.
class StaminaCountController : public sb::Component {
  public:
    NumberController* MinuteCon = nullptr;
    NumberController* Second1Con = nullptr;
    NumberController* Second10Con = nullptr;

    void Configure(const sb::Settings&) override;
    void SetCount(int sec);

  private:
};

}  // namespace game
