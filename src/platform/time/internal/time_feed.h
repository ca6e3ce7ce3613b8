#pragma once

namespace sb {

// Engine side of the clock: `realDt` passes even in the background, `unscaledDt` only in the
// foreground.
class TimeFeed {
  public:
    static void BeginFrame(double unscaledDt, double realDt);
    static void Reset();
};

// Once a frame, after Update; and dropped all at once when the engine resets.
namespace routines {
void Step();
void Clear();
}  // namespace routines
namespace invokes {
void Step();
void Clear();
}  // namespace invokes

}  // namespace sb
