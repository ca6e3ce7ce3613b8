#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace sb {

class RectTransform;

// A horizontal value control, left to right. Pressing or dragging sets the value from the
// pointer's place across the slider's rect; the fill's right anchor and the handle's anchors
// follow the value.
//
// Settings: {"min":0, "max":1, "value":0, "wholeNumbers":false, "interactable":true,
//            "fill":"path", "handle":"path"}
class Slider : public Component, public PointerHandler {
  public:
    EventT<float> onValueChanged;

    void Configure(const Settings& s) override;
    void Awake() override { UpdateVisuals(); }

    float value() const { return value_; }
    // Clamped (and rounded with whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

    bool IsInteractable() const override { return interactable_ && isActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
    bool WantsDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

  private:
    float Constrain(float v) const;
    void SetFromPointer(Vec2 window);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    bool interactable_ = true;
    Weak<GameObject> fill_, handle_;
};

}  // namespace sb
