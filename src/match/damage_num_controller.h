#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sb {
class Animator;
}

namespace game {

// One damage number over the UFO: up to six digits in a row centred on x = 0. Its template's
// own clip (a rise and fade) runs from its creation.
//
// Settings: "NumWidth", "Num1Width": digit widths in world units.
class DamageNumController : public sb::Component {
  public:
    static constexpr float kRowY = 175;
    static constexpr int kPlaces = 6;

    float NumWidth = 14;
    float Num1Width = 10;
    // num1, num10, num100, num1000, num10000, num100000
    std::array<sb::Weak<sb::GameObject>, kPlaces> num{};
    sb::Animator* anime = nullptr;

    void Configure(const sb::Settings& s) override;

    // 0 to 999,999; larger values leave the template's look.
    void ShowDamage(int value);
};

}  // namespace game
