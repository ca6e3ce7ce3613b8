#pragma once

#include "platform/core/math.h"

namespace sb {

// Engine side of Input: the frame's pointer events arrive between BeginFrame and the first hook
// (from the platform's events, the input script, or a test).
class InputFeed {
  public:
    static void BeginFrame();
    static void Press(Vec2 windowPos);
    static void Release(Vec2 windowPos);
    static void Move(Vec2 windowPos);
    static void Back();
    static void Reset();
};

}  // namespace sb
