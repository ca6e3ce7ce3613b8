/*
 * Finds three buttons in Configure and binds them in Show: close and no share Close, while yes
 * goes through OnYes to an event of its own.
 */
#include "home/shell/window_notice_controller.h"

namespace game {

void WindowNoticeController::Configure(const sb::Settings&) {
    FindButtons(
        {{"ButtonClose", &ButtonClose}, {"ButtonYes", &ButtonYes}, {"ButtonNo", &ButtonNo}});
}

void WindowNoticeController::Show() {
    Bind(ButtonClose, this, [this] { Close(); });
    Bind(ButtonNo, this, [this] { Close(); });
    Bind(ButtonYes, this, [this] { OnYes(); });
}

void WindowNoticeController::OnYes() {
    Press(EventYes);
}

void WindowNoticeController::Close() {
    Press(EventClose);
}

}  // namespace game
