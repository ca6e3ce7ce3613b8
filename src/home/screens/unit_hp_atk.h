#pragma once

#include "home/screens/unit_level_panel.h"
#include "platform/core/math.h"

namespace sb {
class Image;
}

namespace game {

// The gym's HP or ATK panel: the level and its bonus as a percentage with one decimal.
class UnitHpAtk : public UnitLevelPanel {
  public:
    sb::Image* NumPlus = nullptr;
    sb::Vec3 pos10{8.5f, 16, 0};
    sb::Vec3 pos1{16.5f, 16, 0};
    NumberController* NumPer01 = nullptr;
    NumberController* NumPer1 = nullptr;
    NumberController* NumPer10 = nullptr;

    void SetUnit(int nLv, float nValue, int costCoin, int costSweat);

  protected:
    const char* Tag() const override { return "[UnitHpAtk]"; }

  private:
    void FindValueParts() override;
};

}  // namespace game
