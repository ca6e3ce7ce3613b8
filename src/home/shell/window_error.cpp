#include "home/shell/window_error.h"

namespace game {

void WindowError::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}, {"ButtonOk", &ButtonOk}});
}

void WindowError::Show() {
    Bind(ButtonOk, this, [this] { Close(); });
    Bind(ButtonClose, this, [this] { Close(); });
}

void WindowError::Close() {
    Press(EventClose);
}

}  // namespace game
