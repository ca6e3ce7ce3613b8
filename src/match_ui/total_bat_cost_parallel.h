#pragma once

#include "platform/scene/component.h"

namespace game {

class NumberController;

// The two-digit total cost of the parallel pair; the tens digit shows only from 10 up.
class TotalBatCostParallel : public sb::Component {
  public:
    NumberController* Num10 = nullptr;
    NumberController* Num1 = nullptr;

    void Configure(const sb::Settings&) override;
    // Clamped to 0..99, what two digits can show.
    void SetNum(int value);

  private:
};

}  // namespace game
