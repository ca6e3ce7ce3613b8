#pragma once

#include <functional>

#include "platform/time/routine.h"

namespace sb {
class Component;
class Slider;
}  // namespace sb

namespace game {

// The ten-frame drain of a hit-point gauge from beforeHp to hp. One frame after the start, each
// of the next ten frames lowers the gauge by dmg / 10 and reports the damage counted so far
// (whole steps of dmg / 10 rounded up, never above the whole damage); the tenth frame ends on
// hp and the whole damage. It counts frames, so it also finishes while the game is paused.
sb::Routine GaugeDrain(sb::Slider* gauge, float hp, float beforeHp, float dmg,
                       std::function<void(int counted)> onDamage);

// A bat gauge's update: at once, or a drain run by `owner` that no later drain stops (the match
// starts one per gauge and ball).
void SetBatGauge(sb::Component& owner, sb::Slider* gauge, float hp, float beforeHp, float dmg,
                 bool isAnimation, std::function<void(int counted)> onDamage);

}  // namespace game
