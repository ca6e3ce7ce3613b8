#pragma once

#include "home/screens/unit_level_panel.h"

namespace game {

// The gym's Time panel: the level and the stamina recovery period as M:SS.
class UnitTime : public UnitLevelPanel {
  public:
    NumberController* NumMinute = nullptr;
    NumberController* NumSecond10 = nullptr;
    NumberController* NumSecond1 = nullptr;

    void SetUnit(int nLv, int nTime, int costCoin, int costSweat);

  protected:
    const char* Tag() const override { return "[UnitTime]"; }

  private:
    void FindValueParts() override;
};

}  // namespace game
