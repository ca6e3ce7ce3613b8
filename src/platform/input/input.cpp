/*
 * Turns pointer calls into the down, held and up states that Input shows for a frame. BeginFrame
 * must run before the frame's calls, as it clears the one-frame flags.
 */
#include "platform/input/input.h"

#include "platform/input/internal/input_feed.h"

namespace sb {

void InputFeed::BeginFrame() {
    Input::down_ = false;
    Input::up_ = false;
    Input::back_ = false;
    if (Input::pendingRelease_) {
        // A press and release within one frame: the press shows that frame, the release the next.
        Input::pendingRelease_ = false;
        Input::up_ = true;
        Input::held_ = false;
    }
}

void InputFeed::Press(Vec2 p) {
    Input::pos_ = p;
    // A press while held moves the pointer but starts no new one.
    if (Input::held_) return;
    Input::down_ = true;
    Input::held_ = true;
}

void InputFeed::Release(Vec2 p) {
    Input::pos_ = p;
    if (!Input::held_ || Input::pendingRelease_) return;
    // Pressed and released in frame 5: frame 5 shows down and held, frame 6 shows up.
    if (Input::down_) {
        Input::pendingRelease_ = true;
        return;
    }
    Input::up_ = true;
    Input::held_ = false;
}

void InputFeed::Move(Vec2 p) {
    Input::pos_ = p;
}
void InputFeed::Back() {
    Input::back_ = true;
}

void InputFeed::Reset() {
    Input::down_ = Input::held_ = Input::up_ = Input::back_ = Input::pendingRelease_ = false;
    Input::pos_ = {};
}

}  // namespace sb
