#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class DamageNumController;

// Shows the damage of the last hit over the UFO, large for a perfect or special hit, medium for
// a great one and small for a good one.
//
// Settings: "UfoDamageNumL", "UfoDamageNumM", "UfoDamageNumS": template names.
class DamageNumManager : public sb::Component {
  public:
    std::string UfoDamageNumL, UfoDamageNumM, UfoDamageNumS;
    sb::Weak<DamageNumController> UfoDamageNumCon;
    sb::Weak<sb::GameObject> UfoDamageNum;

    void Configure(const sb::Settings& s) override;

    void ShowUfoDamage(const std::string& timing, int value);
    void HideDamage();
};

}  // namespace game
