/*
 * Recomputes the tint every Update from the button's own flag, the canvas groups above it and the
 * pressed state. Polling is what lets a change in a distant group show up here without a
 * notification.
 */
#include "platform/ui/button.h"

#include "platform/scene/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace sb {

void Button::Configure(const Settings& s) {
    interactable_ = s.Bool("interactable", interactable_);
    if (s.Has("target")) {
        target_ = s.Object("target");
        // Kept apart from target_: when a named target yields null, Target() gives no graphic
        // instead of falling back to the button's own object.
        hasTarget_ = true;
    }
    pressedColor_ = s.GetColor("pressedColor", pressedColor_);
    disabledColor_ = s.GetColor("disabledColor", disabledColor_);
}

Graphic* Button::Target() const {
    GameObject* o = hasTarget_ ? target_.get() : gameObject();
    return o ? o->GetComponent<Graphic>() : nullptr;
}

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    bool usable = interactable_ && CanvasGroup::AllowsInteraction(gameObject());
    if (!usable)
        g->SetTint(disabledColor_);
    else
        g->SetTint(pressed_ ? pressedColor_ : Color{1, 1, 1, 1});
}

void Button::Update() {
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    // Cleared before the listeners run, so they already see pressed() as false.
    pressed_ = false;
    onClick.Invoke();
}

}  // namespace sb
