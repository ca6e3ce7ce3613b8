#pragma once

#include "home/screens/status_hp_gauge_controller.h"
#include "home/screens/weapon_stat_unit.h"

namespace game {

// The HP row of the bat detail.
class WeaponHpUnitController : public WeaponStatUnit<StatusHpGaugeController, int> {
  protected:
    const char* Prefix() const override { return "Hp"; }
    float Delay() const override { return 0.05f; }
};

}  // namespace game
