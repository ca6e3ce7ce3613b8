#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace sb {

void Canvas::Configure(const Settings& s) {
    sortingOrder_ = s.Int("sortingOrder", sortingOrder_);
}

float Canvas::scaleFactor() const {
    auto* sc = gameObject()->GetComponent<CanvasScaler>();
    return sc ? sc->scaleFactor() : 1.0f;
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

RectLayout Canvas::RootLayout() const {
    Vec2 sz = size();
    return {Affine{}, {-sz.x / 2, -sz.y / 2, sz.x, sz.y}};
}

Affine Canvas::CanvasToWindow() const {
    float s = scaleFactor();
    return {s, 0, 0, -s, Screen::width() * 0.5f, Screen::height() * 0.5f};
}

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void WalkNode(GameObject* o, const RectLayout* parent, const UiNode& above, const Affine& c2w,
              const Canvas* root, const std::function<bool(const UiNode&)>& visit) {
    if (!o->activeSelf()) return;
    UiNode node = above;
    node.object = o;
    node.rect = o->GetComponent<RectTransform>();
    if (!parent) {
        node.layout = root->RootLayout();
    } else if (node.rect) {
        node.layout = node.rect->ComputeIn(*parent);
    } else {
        const Transform& t = o->transform();
        node.layout = *parent;
        node.layout.toCanvas =
            parent->toCanvas * Affine::Trs({t.localPosition.x, t.localPosition.y}, t.localRotation,
                                           {t.localScale.x, t.localScale.y});
    }
    node.toWindow = c2w * node.layout.toCanvas;
    for (auto& c : o->components()) {
        auto* g = dynamic_cast<CanvasGroup*>(c.get());
        if (!g || !g->enabled()) continue;
        node.alpha *= g->alpha();
        node.interactable = node.interactable && g->interactable();
        node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts();
    }
    if (!visit(node)) return;
    UiNode down = node;
    if (auto* sv = o->GetComponent<ScrollView>(); sv && sv->enabled() && sv->clips()) {
        Rect r = node.WindowBounds(node.layout.local);
        down.clip = node.clipped ? Intersect(node.clip, r) : r;
        down.clipped = true;
    }
    for (size_t i = 0; i < o->children().size(); ++i)
        WalkNode(o->children()[i].get(), &node.layout, down, c2w, root, visit);
}

}  // namespace

void Canvas::Walk(const std::function<bool(const UiNode&)>& visit) const {
    if (!gameObject()->activeInHierarchy()) return;
    UiNode top;
    top.canvasScale = scaleFactor();
    WalkNode(gameObject(), nullptr, top, CanvasToWindow(), this, visit);
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : World::FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

}  // namespace sb
