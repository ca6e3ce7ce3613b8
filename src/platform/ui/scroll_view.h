#pragma once

#include "platform/event/event.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_handler.h"

namespace sb {

class RectTransform;

// A scroll view on one axis: its own rect is the viewport (children are clipped to it), the
// content is dragged along the axis and kept covering the viewport, and keeps gliding after
// release (inertia). Clamped, the content stops at its ends; elastic, it can be pulled past them
// with growing resistance and springs back when let go. The normalised position is 0 at the
// start (the left end, or the top) and 1 at the far end.
//
// Settings: {"content":"path", "axis":"horizontal"|"vertical", "clip":true, "inertia":true,
//            "decelerationRate":0.135, "elastic":false, "elasticity":0.1 (seconds to spring back)}
class ScrollView : public Component, public PointerHandler {
  public:
    enum class Axis { Horizontal, Vertical };

    EventT<float> onValueChanged;

    void Configure(const Settings& s) override;
    void Update() override;

    bool clips() const { return clip_; }
    GameObject* content() const { return content_.get(); }
    void SetContent(GameObject* c) { content_ = c; }
    Axis axis() const { return axis_; }
    void SetAxis(Axis a) { axis_ = a; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    bool elastic() const { return elastic_; }
    void SetElastic(bool v) { elastic_ = v; }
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

    // Clamped movement: the content's leading edge offset from the viewport's, given the lengths.
    static float ClampOffset(float offset, float contentWidth, float viewWidth);
    // Elastic movement: how far content pulled `over` units past an end shows, for a viewport of
    // `viewLength` (always less than `over`, never more than the viewport).
    static float RubberBand(float over, float viewLength);

  private:
    // Content and viewport extents along the axis, in canvas units. The offset grows as the
    // content moves towards the start (right, or down).
    bool Extents(float& offset, float& contentLen, float& viewLen, float& unitsPerContent) const;
    // Puts the content's leading edge at `offset` (canvas units).
    void MoveTo(float offset);
    // Moves the content by `d` canvas units, clamped; returns true when it hit an end.
    bool MoveBy(float d);
    float AxisDelta(const PointerEvent& e) const;

    Weak<GameObject> content_;
    Axis axis_ = Axis::Horizontal;
    bool clip_ = true;
    bool inertia_ = true;
    bool elastic_ = false;
    float elasticity_ = 0.1f;
    float deceleration_ = 0.135f;
    bool dragging_ = false;
    float dragOffset_ = 0;  // unclamped offset the pointer asks for while dragging
    float velocity_ = 0;    // canvas units per second
    float lastValue_ = -1;
    TweenRef tween_;
};

}  // namespace sb
