#pragma once

#include "home/screens/status_cri_gauge_controller.h"
#include "home/screens/weapon_stat_unit.h"

namespace game {

// The CRI row of the bat detail.
class WeaponCriUnitController : public WeaponStatUnit<StatusCriGaugeController, float> {
  protected:
    const char* Prefix() const override { return "Cri"; }
    float Delay() const override { return 0.15f; }
};

}  // namespace game
