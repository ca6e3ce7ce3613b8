#include "platform/ui/content_size_fitter.h"

#include <algorithm>

#include "platform/scene/settings.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace sb {

void ContentSizeFitter::Configure(const Settings& s) {
    horizontal_ = s.Bool("horizontal", horizontal_);
    vertical_ = s.Bool("vertical", vertical_);
}

void ContentSizeFitter::Fit() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || (!horizontal_ && !vertical_)) return;
    Vec2 want;
    if (auto* group = gameObject()->GetComponent<LayoutGroup>()) {
        group->Layout();
        want = group->PreferredSize();
    } else {
        // The children's reach right of and below the top left corner, in own units.
        Rect own = rt->rect();
        for (const auto& c : gameObject()->children()) {
            auto* crt = c->activeSelf() ? c->GetComponent<RectTransform>() : nullptr;
            if (!crt) continue;
            RectLayout mine{Affine{}, own};
            Rect b = Bounds(crt->ComputeIn(mine).toCanvas, crt->rect());
            want.x = std::max(want.x, b.xMax() - own.x);
            want.y = std::max(want.y, own.yMax() - b.y);
        }
    }
    // A stretched rect's size is its anchors' span plus the size delta: change the delta by the
    // difference.
    Rect now = rt->rect();
    Vec2 d = rt->sizeDelta();
    if (horizontal_) d.x += want.x - now.w;
    if (vertical_) d.y += want.y - now.h;
    rt->SetSizeDelta(d);
}

}  // namespace sb
