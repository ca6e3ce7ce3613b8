/*
 * Scrolls a content rect inside a viewport by drag, glide, spring or tween. All of them work on
 * one offset in canvas units, 0 at the start and negative further on, and pass through MoveTo,
 * which moves the content and reports changes. Dragging builds up a velocity that Update uses
 * after the release; Update does nothing while a drag is on. Sizes and offset are measured afresh
 * from the rect transforms for each step.
 */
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
    axis_ = s.Choice("axis", {"horizontal", "vertical"}) ? Axis::Vertical : Axis::Horizontal;
    clip_ = s.Bool("clip", clip_);
    inertia_ = s.Bool("inertia", inertia_);
    deceleration_ = s.Float("decelerationRate", deceleration_);
    elastic_ = s.Bool("elastic", elastic_);
    // Kept above zero because the spring in Update divides by it.
    elasticity_ = std::max(0.01f, s.Float("elasticity", elasticity_));
}

float ScrollView::ClampOffset(float offset, float contentWidth, float viewWidth) {
    // Content of 500 in a view of 300 may sit from -200 to 0; content that fits is held at 0.
    float range = std::max(0.0f, contentWidth - viewWidth);
    return std::clamp(offset, -range, 0.0f);
}

float ScrollView::RubberBand(float over, float viewLength) {
    if (viewLength <= 0) return 0;
    float m = std::fabs(over);
    // A pull of 100 in a view of 300 shows as about 46, and the result nears 300 however far the
    // pull goes.
    float shown = (1 - 1 / (m * 0.55f / viewLength + 1)) * viewLength;
    return over < 0 ? -shown : shown;
}

bool ScrollView::Extents(float& offset, float& contentLen, float& viewLen,
                         float& unitsPerContent) const {
    auto* view = gameObject()->GetComponent<RectTransform>();
    GameObject* c = content_.get();
    auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
    if (!view || !crt) return false;
    RectLayout vl = view->Layout(), cl = crt->Layout();
    bool h = axis_ == Axis::Horizontal;
    // The length of the mapped axis vector is the scale from local to canvas units, and holds
    // under rotation too.
    float vs =
        h ? std::hypot(vl.toCanvas.a, vl.toCanvas.b) : std::hypot(vl.toCanvas.c, vl.toCanvas.d);
    float cs =
        h ? std::hypot(cl.toCanvas.a, cl.toCanvas.b) : std::hypot(cl.toCanvas.c, cl.toCanvas.d);
    if (h) {
        offset = cl.toCanvas.Apply({cl.local.x, 0}).x - vl.toCanvas.Apply({vl.local.x, 0}).x;
        contentLen = cl.local.w * cs;
        viewLen = vl.local.w * vs;
    } else {
        // Canvas y is up: the leading edge is the top, and scrolling on moves the content up.
        offset =
            vl.toCanvas.Apply({0, vl.local.yMax()}).y - cl.toCanvas.Apply({0, cl.local.yMax()}).y;
        contentLen = cl.local.h * cs;
        viewLen = vl.local.h * vs;
    }
    float ownScale = std::fabs(h ? c->transform().localScale.x : c->transform().localScale.y);
    // The content's position is in its parent's space, so its own scale is divided out: a total of
    // 1 with an own scale of 0.5 gives 2.
    unitsPerContent = ownScale > 0 ? cs / ownScale : 1;  // canvas units per anchored unit
    return true;
}

float ScrollView::normalizedPosition() const {
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k)) return 0;
    float range = cw - vw;
    // Content that fits has no range and reports 0.
    return range > 0 ? Clamp01(-off / range) : 0;
}

void ScrollView::MoveTo(float offset) {
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k) || k <= 0) return;
    auto* crt = content_.get()->GetComponent<RectTransform>();
    Vec2 p = crt->anchoredPosition();
    float d = (offset - off) / k;
    // Canvas y is up while the vertical offset grows downwards, hence the minus.
    crt->SetAnchoredPosition(axis_ == Axis::Horizontal ? Vec2{p.x + d, p.y} : Vec2{p.x, p.y - d});
    float v = normalizedPosition();
    // Positions lie in 0 to 1, so the initial -1 makes the first move raise the event. Past an end
    // the clamped value stays the same and raises nothing.
    if (v != lastValue_) {
        lastValue_ = v;
        onValueChanged.Invoke(v);
    }
}

bool ScrollView::MoveBy(float d) {
    float off, cw, vw, k;
    // Counts as blocked when nothing can be measured, which makes Update drop the glide.
    if (!Extents(off, cw, vw, k) || k <= 0) return true;
    float want = off + d;
    float got = ClampOffset(want, cw, vw);
    MoveTo(got);
    return got != want;
}

void ScrollView::SetNormalizedPosition(float t) {
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k)) return;
    float range = std::max(0.0f, cw - vw);
    MoveTo(-Clamp01(t) * range);
}

TweenRef ScrollView::ScrollTo(float t, float duration) {
    // Clears the old tween and the glide first, so they do not pull against the new tween.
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

float ScrollView::AxisDelta(const PointerEvent& e) const {
    Canvas* cv = gameObject()->GetComponent<RectTransform>()
                     ? gameObject()->GetComponent<RectTransform>()->canvas()
                     : nullptr;
    // Turns window pixels into canvas units: 30 pixels at a factor of 2 are 15.
    float s = cv ? cv->scaleFactor() : 1;
    // Window y is down, so a downward drag moves vertical content towards its start.
    return (axis_ == Axis::Horizontal ? e.delta.x : e.delta.y) / s;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    dragging_ = true;
    float off, cw, vw, k;
    if (!Extents(off, cw, vw, k)) return;
    dragOffset_ = off;
    float limit = ClampOffset(off, cw, vw);
    if (elastic_ && off != limit && vw > 0) {
        // Caught while springing back: pick up the pull that shows the content where it is (the
        // rubber band solved for the pull).
        float shown = std::min(std::fabs(off - limit) / vw, 0.99f);
        // Undoes RubberBand: about 46 shown in a view of 300 gives back a pull of 100. The cap at
        // 0.99 keeps the divisor above zero.
        float pulled = (1 / (1 - shown) - 1) * vw / 0.55f;
        dragOffset_ = limit + (off < limit ? -pulled : pulled);
    }
}

void ScrollView::OnDrag(const PointerEvent& e) {
    float d = AxisDelta(e);
    float off, cw, vw, k;
    if (elastic_ && Extents(off, cw, vw, k)) {
        dragOffset_ += d;
        float limit = ClampOffset(dragOffset_, cw, vw);
        // The band is applied to the whole pull each time, not to each step, so the resistance
        // does not compound.
        MoveTo(limit + RubberBand(dragOffset_ - limit, vw));
    } else {
        MoveBy(d);
    }
    float dt = Time::unscaledDeltaTime();
    // Blends in the newest speed by frame time: 0.02 s gives it a weight of 0.2, and 0.1 s or more
    // replaces the old value.
    if (dt > 0) velocity_ = Lerp(velocity_, d / dt, std::min(1.0f, dt * 10));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is kept for Update to glide with.
    dragging_ = false;
}

void ScrollView::Update() {
    if (dragging_) return;
    float dt = Time::unscaledDeltaTime();
    float off, cw, vw, k;
    if (elastic_ && Extents(off, cw, vw, k)) {
        float limit = ClampOffset(off, cw, vw);
        if (off != limit) {
            // Past an end: no more gliding; spring back, most of the way within `elasticity`.
            velocity_ = 0;
            // After `elasticity_` seconds about 2% of the overshoot is left (e^-4), whatever the
            // frame rate; the next line snaps the last bit.
            float next = limit + (off - limit) * std::exp(-4 * dt / elasticity_);
            MoveTo(std::fabs(next - limit) < 0.05f ? limit : next);
            return;
        }
    }
    if (velocity_ == 0) return;
    if (!inertia_) {
        velocity_ = 0;
        return;
    }
    if (elastic_) {
        // Glide on past an end; the spring above brings it back.
        if (Extents(off, cw, vw, k)) {
            float next = off + velocity_ * dt;
            float limit = ClampOffset(next, cw, vw);
            // Only a step that crosses an end is banded; the next Update finds the content outside
            // and springs it back.
            MoveTo(next == limit ? next : limit + RubberBand(next - limit, vw));
        }
    } else if (MoveBy(velocity_ * dt)) {
        velocity_ = 0;
    }
    // The rate is the share of speed left after one second: at 0.135, 1000 falls to 135.
    velocity_ *= std::pow(deceleration_, dt);
    // Exponential decay never reaches zero by itself, so slow movement is cut off.
    if (std::fabs(velocity_) < 1) velocity_ = 0;
}

}  // namespace sb
