#pragma once

#include "home/screens/unit_level_panel.h"
#include "platform/core/math.h"

namespace sb {
class Image;
}

namespace game {

// The gym's Gym panel: the level and the sweat it makes per production.
class UnitGym : public UnitLevelPanel {
  public:
    NumberController* Num1 = nullptr;
    NumberController* Num10 = nullptr;
    sb::Image* Num100 = nullptr;  // the fixed leading 1 of 100
    sb::Image* SweatPlus = nullptr;
    sb::Vec3 pos100{2.5f, 16.5f, 0};
    sb::Vec3 pos10{6, 16, 0};
    sb::Vec3 pos1{14, 16, 0};

    void SetUnit(int nLv, int nValue, int costCoin, int costSweat);

  protected:
    const char* Tag() const override { return "[UnitGym]"; }

  private:
    void FindValueParts() override;
};

}  // namespace game
