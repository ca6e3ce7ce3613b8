#include "platform/input/input.h"

namespace sb {

void Input::BeginFrame() {
    down_ = false;
    up_ = false;
    back_ = false;
    if (pendingRelease_) {
        // A press and release within one frame: the press shows that frame, the release the next.
        pendingRelease_ = false;
        up_ = true;
        held_ = false;
    }
}

void Input::Press(Vec2 p) {
    pos_ = p;
    if (held_) return;
    down_ = true;
    held_ = true;
}

void Input::Release(Vec2 p) {
    pos_ = p;
    if (!held_ || pendingRelease_) return;
    if (down_) {
        pendingRelease_ = true;
        return;
    }
    up_ = true;
    held_ = false;
}

void Input::Move(Vec2 p) {
    pos_ = p;
}
void Input::Back() {
    back_ = true;
}

void Input::Reset() {
    down_ = held_ = up_ = back_ = pendingRelease_ = false;
    pos_ = {};
}

}  // namespace sb
