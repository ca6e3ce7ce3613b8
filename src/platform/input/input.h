#pragma once

#include "platform/core/math.h"

namespace sb {

// The primary pointer (mouse and touch alike) and the back key, polled once a frame.
// Positions are in window pixels, origin top left, y down.
class Input {
  public:
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && down_; }
    static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && up_; }
    static Vec2 mousePosition() { return pos_; }
    static bool GetBackKeyDown() { return back_; }

    // Engine side: the frame's pointer events arrive between BeginFrame and the first hook.
    static void BeginFrame();
    static void Press(Vec2 windowPos);
    static void Release(Vec2 windowPos);
    static void Move(Vec2 windowPos);
    static void Back();
    static void Reset();

  private:
    static inline bool down_ = false, held_ = false, up_ = false, back_ = false;
    static inline bool pendingRelease_ = false;
    static inline Vec2 pos_{};
};

}  // namespace sb
