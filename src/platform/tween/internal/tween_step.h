#pragma once

namespace sb::tween {
// Engine side: advances every tween once a frame, after routines and delayed calls.
void Step(float scaledDt, float unscaledDt);
}  // namespace sb::tween
