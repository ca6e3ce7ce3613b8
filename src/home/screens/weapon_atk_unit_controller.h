#pragma once

#include "home/screens/status_atk_gauge_controller.h"
#include "home/screens/weapon_stat_unit.h"

namespace game {

// The ATK row of the bat detail.
class WeaponAtkUnitController : public WeaponStatUnit<StatusAtkGaugeController, int> {
  protected:
    const char* Prefix() const override { return "Atk"; }
    float Delay() const override { return 0.1f; }
};

}  // namespace game
