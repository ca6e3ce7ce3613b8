/*
 * Brings an overlay in with a fade plus one movement, and takes it out with a fade that ends by
 * deactivating the object. Configure reads the flags and finds the two components that Show
 * depends on.
 */
#include "match_ui/tutorial_controller.h"

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace game {

void TutorialController::Configure(const sb::Settings& s) {
    isCenter = s.Bool("isCenter", isCenter);
    isUp = s.Bool("isUp", isUp);
    isUnder = s.Bool("isUnder", isUnder);
    isLeft = s.Bool("isLeft", isLeft);
    isRight = s.Bool("isRight", isRight);
    cg = gameObject()->GetComponent<sb::CanvasGroup>();
    rc = gameObject()->GetComponent<sb::RectTransform>();
    if (!cg || !rc)
        sb::log::Error("[TutorialController] '" + name() +
                       "' needs a CanvasGroup and a RectTransform");
}

void TutorialController::OnSubtreeConfigured() {
    gameObject()->SetActive(false);
}

void TutorialController::Show() {
    if (!cg || !rc) return;
    gameObject()->SetActive(true);
    cg->SetAlpha(0);
    sb::ui::Fade(cg, 1, kInSeconds)->SetUnscaled();
    // isCenter wins over the direction flags, and those are tested in the order up, under, left,
    // right, so one movement runs at most.
    if (isCenter) {
        transform().localScale = {0.5f, 0.5f, 1};
        sb::tween::Scale(gameObject(), sb::Vec3{1, 1, 1}, kInSeconds)
            ->SetEase(sb::Ease::OutBack)
            .SetUnscaled();
        return;
    }
    // The resting place is read before the overlay is moved off it. At y 100 with isUp it starts
    // at 85 and rises to 100.
    const sb::Vec2 place = rc->anchoredPosition();
    sb::Vec2 from = place;
    if (isUp)
        from.y -= kOffset;
    else if (isUnder)
        from.y += kOffset;
    else if (isLeft)
        from.x += kOffset;
    else if (isRight)
        from.x -= kOffset;
    else
        return;  // no flag: only the fade
    rc->SetAnchoredPosition(from);
    sb::ui::AnchorMove(rc, place, kInSeconds)->SetUnscaled();
}

void TutorialController::Hide() {
    if (!cg) return;
    // Deactivating in the callback keeps the object alive for the fade.
    sb::ui::Fade(cg, 0, kOutSeconds)->SetUnscaled().OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

}  // namespace game
