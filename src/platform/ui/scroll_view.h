#pragma once

#include "platform/event/event.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_handler.h"

namespace sb {

class RectTransform;

// A horizontal scroll view: its own rect is the viewport (children are clipped to it), the
// content is dragged sideways and clamped so that it always covers the viewport, and keeps
// gliding after release (inertia). The normalised position is 0 at the left end, 1 at the right.
//
// Settings: {"content":"path", "clip":true, "inertia":true, "decelerationRate":0.135}
class ScrollView : public Component, public PointerHandler {
  public:
    EventT<float> onValueChanged;

    void Configure(const Settings& s) override;
    void Update() override;

    bool clips() const { return clip_; }
    GameObject* content() const { return content_.get(); }
    void SetContent(GameObject* c) { content_ = c; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float velocity() const { return velocity_; }

    float normalizedPosition() const;
    void SetNormalizedPosition(float t);
    // Glides to a normalised position (default ease); a drag stops it.
    TweenRef ScrollTo(float t, float duration);
    void StopMovement();

    bool WantsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // Clamped movement: the content's left edge offset from the viewport's, given the widths.
    static float ClampOffset(float offset, float contentWidth, float viewWidth);

  private:
    // Content and viewport extents along x, in canvas units.
    bool Extents(float& offset, float& contentW, float& viewW, float& unitsPerContent) const;
    // Moves the content by `dx` canvas units; returns true when it hit an end.
    bool MoveBy(float dx);

    Weak<GameObject> content_;
    bool clip_ = true;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    bool dragging_ = false;
    float velocity_ = 0;  // canvas units per second
    float lastValue_ = -1;
    TweenRef tween_;
};

}  // namespace sb
