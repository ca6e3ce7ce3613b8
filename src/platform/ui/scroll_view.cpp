#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/settings.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace sb {

void ScrollView::Configure(const Settings& s) {
    content_ = s.Object("content");
    clip_ = s.Bool("clip", clip_);
    inertia_ = s.Bool("inertia", inertia_);
    deceleration_ = s.Float("decelerationRate", deceleration_);
}

float ScrollView::ClampOffset(float offset, float contentWidth, float viewWidth) {
    float range = std::max(0.0f, contentWidth - viewWidth);
    return std::clamp(offset, -range, 0.0f);
}

bool ScrollView::Extents(float& offset, float& contentW, float& viewW,
                         float& unitsPerContent) const {
    auto* view = gameObject()->GetComponent<RectTransform>();
    GameObject* c = content_.get();
    auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
    if (!view || !crt) return false;
    RectLayout vl = view->Layout(), cl = crt->Layout();
    float vx = vl.toCanvas.Apply({vl.local.x, 0}).x;
    float vs = std::hypot(vl.toCanvas.a, vl.toCanvas.b);
    float cx = cl.toCanvas.Apply({cl.local.x, 0}).x;
    float cs = std::hypot(cl.toCanvas.a, cl.toCanvas.b);
    offset = cx - vx;
    contentW = cl.local.w * cs;
    viewW = vl.local.w * vs;
    float ownScale = std::fabs(c->transform().localScale.x);
    unitsPerContent = ownScale > 0 ? cs / ownScale : 1;  // canvas units per anchored unit
    return true;
}

float ScrollView::normalizedPosition() const {
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k)) return 0;
    float range = cw - vw;
    return range > 0 ? Clamp01(-off / range) : 0;
}

bool ScrollView::MoveBy(float dx) {
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k) || k <= 0) return true;
    float want = off + dx;
    float got = ClampOffset(want, cw, vw);
    auto* crt = content_.get()->GetComponent<RectTransform>();
    Vec2 p = crt->anchoredPosition();
    crt->SetAnchoredPosition({p.x + (got - off) / k, p.y});
    float v = normalizedPosition();
    if (v != lastValue_) {
        lastValue_ = v;
        onValueChanged.Invoke(v);
    }
    return got != want;
}

void ScrollView::SetNormalizedPosition(float t) {
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k)) return;
    float range = std::max(0.0f, cw - vw);
    MoveBy(-Clamp01(t) * range - off);
}

TweenRef ScrollView::ScrollTo(float t, float duration) {
    StopMovement();
    tween_ = tween::Float([this] { return normalizedPosition(); },
                          [this](float v) { SetNormalizedPosition(v); }, Clamp01(t), duration);
    tween_->SetTarget(this);
    return tween_;
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    if (tween_) tween_->Kill();
    tween_.reset();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Canvas* cv = gameObject()->GetComponent<RectTransform>()
                     ? gameObject()->GetComponent<RectTransform>()->canvas()
                     : nullptr;
    float s = cv ? cv->scaleFactor() : 1;
    float dx = e.delta.x / s;
    MoveBy(dx);
    float dt = Time::unscaledDeltaTime();
    if (dt > 0) velocity_ = Lerp(velocity_, dx / dt, std::min(1.0f, dt * 10));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::Update() {
    if (dragging_ || velocity_ == 0) return;
    if (!inertia_) {
        velocity_ = 0;
        return;
    }
    float dt = Time::unscaledDeltaTime();
    if (MoveBy(velocity_ * dt)) velocity_ = 0;
    velocity_ *= std::pow(deceleration_, dt);
    if (std::fabs(velocity_) < 1) velocity_ = 0;
}

}  // namespace sb
