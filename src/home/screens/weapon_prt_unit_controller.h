#pragma once

#include "home/screens/status_prt_gauge_controller.h"
#include "home/screens/weapon_stat_unit.h"

namespace game {

// The PRT row of the bat detail.
class WeaponPrtUnitController : public WeaponStatUnit<StatusPrtGaugeController, int> {
  protected:
    const char* Prefix() const override { return "Prt"; }
    float Delay() const override { return 0.2f; }
};

}  // namespace game
