/*
 * Parses the layout settings, then stacks the children by rewriting their rect transforms. Placing
 * and measuring share one child walk, so both skip the same objects and count the same scaled
 * sizes. Placing moves a cursor along the chosen axis, while measuring only sums sizes and changes
 * nothing.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/settings.h"
#include "platform/ui/rect_transform.h"

namespace sb {

void LayoutGroup::Configure(const Settings& s) {
    direction_ = s.Choice("direction", {"vertical", "horizontal"}) ? Direction::Horizontal
                                                                   : Direction::Vertical;
    spacing_ = s.Float("spacing", 0);
    reverse_ = s.Bool("reverse", false);
    // A missing key leaves the current padding alone, while spacing and reverse fall back to 0 and
    // false.
    if (s.Has("padding")) {
        auto p = s.Floats("padding");
        if (p.size() == 1)
            padding_ = {p[0], p[0], p[0], p[0]};
        else if (p.size() == 4)
            padding_ = {p[0], p[1], p[2], p[3]};
        else
            s.Fail("\"padding\" is one number or [left, right, top, bottom]");
    }
}

// Visits the active children with a rect, in layout order, with their scaled sizes.
template <class F>
void LayoutGroup::ForEachChild(F&& f) const {
    const auto& ch = gameObject()->children();
    int n = static_cast<int>(ch.size());
    for (int k = 0; k < n; ++k) {
        GameObject* c = ch[static_cast<size_t>(reverse_ ? n - 1 - k : k)].get();
        if (!c->activeSelf() || c->IsDestroyPending()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        Rect r = rt->rect();
        const Vec3& s = c->transform().localScale;
        // The absolute scale lets a mirrored child take up positive space; rotation is not
        // counted.
        f(rt, Vec2{r.w * std::fabs(s.x), r.h * std::fabs(s.y)});
    }
}

void LayoutGroup::Layout() {
    bool vertical = direction_ == Direction::Vertical;
    float cursor = vertical ? padding_.top : padding_.left;
    ForEachChild([&](RectTransform* rt, Vec2 size) {
        // Pin the child to the top left corner at its current size, then place its top left.
        Rect r = rt->rect();
        rt->SetAnchors({0, 1}, {0, 1});
        // With both anchors on one point the size delta is the whole size, so the rect had to be
        // read before the anchors changed.
        rt->SetSizeDelta({r.w, r.h});
        Vec2 p = rt->pivot();
        const Vec3& s = rt->transform().localScale;
        Vec2 corner = vertical ? Vec2{padding_.left, -cursor} : Vec2{cursor, -padding_.top};
        // Moves from corner to pivot: a 100x40 child with a centred pivot, unit scale and corner
        // (10, -5) lands at (60, -25).
        rt->SetAnchoredPosition(
            {corner.x + p.x * r.w * std::fabs(s.x), corner.y - (1 - p.y) * r.h * std::fabs(s.y)});
        cursor += (vertical ? size.y : size.x) + spacing_;
    });
}

Vec2 LayoutGroup::PreferredSize() const {
    bool vertical = direction_ == Direction::Vertical;
    float along = 0, across = 0;
    int n = 0;
    ForEachChild([&](RectTransform*, Vec2 size) {
        along += vertical ? size.y : size.x;
        across = std::max(across, vertical ? size.x : size.y);
        ++n;
    });
    // Gaps lie only between children: heights 20 and 30 with spacing 5 give 55.
    if (n > 1) along += spacing_ * static_cast<float>(n - 1);
    float padX = padding_.left + padding_.right, padY = padding_.top + padding_.bottom;
    return vertical ? Vec2{across + padX, along + padY} : Vec2{along + padX, across + padY};
}

}  // namespace sb
