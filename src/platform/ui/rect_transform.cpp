/*
 * Works out where a UI rectangle lies by combining anchors, pivot, size and transform with the
 * parent's layout. A layout query climbs to the root canvas and composes the maps on the way back
 * down. Nothing is cached, so each query sees the current values and costs a walk up the parents.
 */
#include "platform/ui/rect_transform.h"

#include "platform/anim/clip.h"
#include "platform/scene/settings.h"
#include "platform/ui/canvas.h"

namespace sb {

void RectTransform::Configure(const Settings& s) {
    anchorMin_ = s.GetVec2("anchorMin", anchorMin_);
    anchorMax_ = s.GetVec2("anchorMax", anchorMax_);
    pivot_ = s.GetVec2("pivot", pivot_);
    sizeDelta_ = s.GetVec2("size", sizeDelta_);
    // Written only when given, so that the object's own position otherwise stands.
    if (s.Has("anchoredPosition")) SetAnchoredPosition(s.GetVec2("anchoredPosition"));
}

bool RectTransform::ApplyAnimProperty(const AnimValue& v) {
    if (v.prop != AnimProp::Position) return false;
    SetAnchoredPosition({v.v[0], v.v[1]});
    // Depth changes only when the animated value carries a third component.
    if (v.n >= 3) transform().localPosition.z = v.v[2];
    return true;
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition;
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    transform().localPosition.x = p.x;
    transform().localPosition.y = p.y;
}

RectLayout RectTransform::Compute(const RectLayout& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot,
                                  Vec2 pos, Vec2 sizeDelta, float rotation, Vec2 scale) {
    const Rect& p = parent.local;
    // Anchors that span the parent stretch the rect: width 400, anchors 0 to 1 and a size delta of
    // -20 give 380.
    Vec2 size{(aMax.x - aMin.x) * p.w + sizeDelta.x, (aMax.y - aMin.y) * p.h + sizeDelta.y};
    Vec2 lo{p.x + aMin.x * p.w, p.y + aMin.y * p.h};
    Vec2 hi{p.x + aMax.x * p.w, p.y + aMax.y * p.h};
    // When both anchors coincide the pivot has no effect here: anchors at (0, 1) give the parent's
    // top left corner.
    Vec2 ref{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
    RectLayout out;
    out.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The scale goes into the map only; the local rect stays unscaled.
    out.toCanvas = parent.toCanvas * Affine::Trs(ref + pos, rotation, scale);
    return out;
}

RectLayout RectTransform::ComputeIn(const RectLayout& parent) const {
    const Transform& t = transform();
    return Compute(parent, anchorMin_, anchorMax_, pivot_, anchoredPosition(), sizeDelta_,
                   t.localRotation, {t.localScale.x, t.localScale.y});
}

namespace {

// Layout of any object inside a canvas: plain objects keep their parent's rectangle, moved by
// their transform.
RectLayout LayoutOf(const GameObject* o) {
    // The root canvas supplies its own layout and ends the climb.
    if (auto* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootLayout();
    const GameObject* parent = o->parent();
    RectLayout pl = parent ? LayoutOf(parent) : RectLayout{};
    if (auto* rt = o->GetComponent<RectTransform>()) return rt->ComputeIn(pl);
    const Transform& t = o->transform();
    pl.toCanvas = pl.toCanvas * Affine::Trs({t.localPosition.x, t.localPosition.y}, t.localRotation,
                                            {t.localScale.x, t.localScale.y});
    return pl;
}

}  // namespace

RectLayout RectTransform::Layout() const {
    return LayoutOf(gameObject());
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // Does not stop at the first canvas, so an outer one replaces a nested one.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace sb
