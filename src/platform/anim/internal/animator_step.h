#pragma once

namespace sb::animators {
// Engine side: advances every playing animator once a frame, after the tweens.
void Step(float scaledDt, float unscaledDt);
}  // namespace sb::animators
