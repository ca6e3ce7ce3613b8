/*
 * Fades a counter's canvas group in and then hands over to the subclass's OnShow, which does the
 * counting.
 */
#include "match_ui/result_counter.h"

#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"

namespace game {

void ResultCounter::FindGroup(const char* tag) {
    group_ = gameObject()->GetComponent<sb::CanvasGroup>();
    if (!group_) sb::log::Error(std::string(tag) + " '" + name() + "' needs a CanvasGroup");
}

void ResultCounter::FadeInThenShow(int capped) {
    num = capped;
    // Ends a count still running from an earlier call.
    count_.Stop();
    // Without a group the value still shows, just without the fade.
    if (!group_) {
        OnShow();
        return;
    }
    group_->SetAlpha(0);
    sb::ui::Fade(group_, 1, kFade)->OnComplete([this] { OnShow(); });
}

}  // namespace game
