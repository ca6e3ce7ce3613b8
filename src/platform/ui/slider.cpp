/*
 * Holds one number within a range and shows it through the anchors of two other objects. Pointer
 * input, range changes and direct sets all end in SetValueWithoutNotify, which constrains the
 * number before the visuals move; SetValue wraps it to raise the event. Configure stores the value
 * without drawing it, which Awake does.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/scene/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace sb {

void Slider::Configure(const Settings& s) {
    min_ = s.Float("min", min_);
    max_ = s.Float("max", max_);
    whole_ = s.Bool("wholeNumbers", whole_);
    interactable_ = s.Bool("interactable", interactable_);
    fill_ = s.Object("fill");
    handle_ = s.Object("handle");
    // Read last, because Constrain depends on the range and rounding set above.
    value_ = Constrain(s.Float("value", value_));
}

float Slider::Constrain(float v) const {
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    // NaN fails both comparisons below and would pass through unclamped.
    if (std::isnan(v)) v = lo;
    v = v < lo ? lo : (v > hi ? hi : v);
    return whole_ ? std::nearbyint(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

// Also works for a reversed range: min 10, max 0 and value 7.5 give -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
    return max_ == min_ ? 0 : Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    // Compares constrained values, so SetValue(5) on a 0 to 1 slider already at 1 raises nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(Vec2 window) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Canvas* cv = rt ? rt->canvas() : nullptr;
    if (!rt || !cv) return;
    RectLayout l = rt->Layout();
    Vec2 local = (cv->CanvasToWindow() * l.toCanvas).Inverse().Apply(window);
    // With a left edge at -50 and a width of 200, a local x of 0 gives 0.25.
    float t = l.local.w > 0 ? Clamp01((local.x - l.local.x) / l.local.w) : 0;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (auto* f = fill_.get())
        if (auto* rt = f->GetComponent<RectTransform>())
            rt->SetAnchors({rt->anchorMin().x, rt->anchorMin().y}, {t, rt->anchorMax().y});
    if (auto* h = handle_.get())
        if (auto* rt = h->GetComponent<RectTransform>())
            rt->SetAnchors({t, rt->anchorMin().y}, {t, rt->anchorMax().y});
}

}  // namespace sb
