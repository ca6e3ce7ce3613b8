#pragma once

#include "platform/core/math.h"

namespace sb {

// The primary pointer (mouse and touch alike) and the back key, polled once a frame.
// Positions are in window pixels, origin top left, y down. The engine feeds it.
class Input {
  public:
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && down_; }
    static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && up_; }
    static Vec2 mousePosition() { return pos_; }
    static bool GetBackKeyDown() { return back_; }

  private:
    friend class InputFeed;  // platform/input/internal/input_feed.h
    static inline bool down_ = false, held_ = false, up_ = false, back_ = false;
    static inline bool pendingRelease_ = false;
    static inline Vec2 pos_{};
};

}  // namespace sb
