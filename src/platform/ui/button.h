#pragma once

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace sb {

class Graphic;

// A clickable control. While pressed its target graphic is tinted; when not interactable it is
// tinted grey and ignores the pointer (it still blocks what lies below).
//
// Settings: {"interactable":true, "target":"path" (default: the graphic on its object),
//            "pressedColor":"#C8C8C8", "disabledColor":"#C8C8C880"}
class Button : public Component, public PointerHandler {
  public:
    Event onClick;

    void Configure(const Settings& s) override;
    void Update() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool pressed() const { return pressed_; }

    bool IsInteractable() const override { return interactable_ && isActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent&) override {
        pressed_ = true;
        ApplyTint();
    }
    void OnPointerUp(const PointerEvent&) override {
        pressed_ = false;
        ApplyTint();
    }
    void OnPointerClick(const PointerEvent&) override;

  private:
    Graphic* Target() const;
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Weak<GameObject> target_;
    bool hasTarget_ = false;
    Color pressedColor_{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor_{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace sb
