#pragma once

#include <functional>

#include "platform/time/routine.h"

namespace game {

// The fixed-length count of the result boards, one step per rendered frame (so it goes on at
// time scale 0): shows `from`, then adds target / steps on each of `steps` frames, showing the
// running value while it is below the target, and the target itself on the last step, where
// `done` runs. The count beep sounds at the start and after every step but the last.
sb::Routine CountUp(int from, int target, int steps, std::function<void(int)> show,
                    std::function<void()> done);

}  // namespace game
