#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace sb {

class TextEditing;

// Engine side: the platform's events at the start of each frame, into Input (pointer, back
// key), the focused text entry, the window's size and the quit request.
class EventPump : public FrameSystem {
  public:
    struct Window {
        // A position as a fraction of the window (0..1 both ways) to window pixels.
        std::function<Vec2(Vec2 fraction)> toPixels;
        std::function<void()> resized;
    };

    // Joins the frame ahead of the systems added after it (again after an engine reset).
    static void Start(Window window);
    static void Stop();
    // Who edits text now (null: nobody, keys go to Input).
    static void SetTextFocus(std::function<TextEditing*()> focused);
    static TextEditing* TextFocus();

    void PollInput() override;

  private:
    Vec2 MousePixels(std::uint32_t windowId, int x, int y) const;

    Window window_;
    std::function<TextEditing*()> focused_;
    std::int64_t primaryFinger_ = -1;
};

}  // namespace sb
