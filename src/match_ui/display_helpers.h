#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "widgets/number_controller.h"

namespace game {

// Shows or hides the object of a found component; a missing one has been logged already.
inline void SetShown(const sb::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// A digit place of a number display: its NumberController and the image it sets.
inline void FindDigit(const sb::Component& owner, const char* tag, const char* child,
                      sb::Image*& image, NumberController*& digit) {
    digit = NumberController::FindPlace(owner, tag, child);
    image = digit ? digit->gameObject()->GetComponent<sb::Image>() : nullptr;
}

// A counter's new number slides in: the counter jumps `widths` of its own width along x and
// moves back to its place. A slide still running ends first, so the counter always returns to
// its own place however fast the numbers come. The slide runs on unscaled time: a tutorial that
// stops time right after a count changes must not freeze the counter half off the screen.
inline void SlideIn(sb::RectTransform& rt, sb::TweenRef& running, float widths, float seconds) {
    if (running) running->Kill(true);
    const sb::Vec2 home = rt.anchoredPosition();
    rt.SetAnchoredPosition({home.x + widths * rt.rect().w, home.y});
    running = sb::tween::LocalMove(rt.gameObject(), {home.x, home.y, 0}, seconds);
    running->SetUnscaled();
}

}  // namespace game
