/*
 * Show binds the close button to Close, which presses EventClose; Configure must have found the
 * button first.
 */
#include "home/shell/window_close_only.h"

namespace game {

void WindowCloseOnly::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}});
}

void WindowCloseOnly::Show() {
    Bind(ButtonClose, this, [this] { Close(); });
}

void WindowCloseOnly::Close() {
    Press(EventClose);
}

}  // namespace game
