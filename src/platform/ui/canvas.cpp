/*
 * Turns the object tree under a root canvas into a stream of UiNodes in drawing order. Walk starts
 * with the root's layout and the canvas-to-window transform, and each object derives its node from
 * its parent's: layout, group alpha and flags, and scroll clip all flow downwards by copy, so
 * siblings can't affect each other. Component lookups are cached between walks by the object's
 * stamp. RootsInDrawOrder supplies the canvases to walk; a nested canvas is visited as an ordinary
 * object of its root, under the root's scale.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <unordered_map>

#include "platform/render/screen.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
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
    // A 540x960 window at factor 2 is 270x480 units.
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
    // The negative y scale flips the axis: at factor 2 in a 540x960 window, the top centre (0,
    // 240) maps to (270, -2 * 240 + 480) = (270, 0).
    return {s, 0, 0, -s, Screen::width() * 0.5f, Screen::height() * 0.5f};
}

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that don't overlap give a width or height of 0, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What the walk needs of an object's components, looked up again only when they change.
struct NodeParts {
    std::uint64_t stamp = 0;
    RectTransform* rect = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
};

// The reference, and the graphics pointer taken from it, hold only until a later call refills the
// entry or clears the map. WalkNode finishes with both before it goes down to the children.
const NodeParts& PartsOf(const GameObject* o) {
    static std::unordered_map<const GameObject*, NodeParts> parts;
    // Entries of objects that went stay behind (their stamps never come back): start afresh
    // now and then.
    if (parts.size() > 20000) parts.clear();
    NodeParts& p = parts[o];
    if (p.stamp == o->componentsStamp()) return p;
    p = NodeParts{};
    p.stamp = o->componentsStamp();
    p.rect = o->GetComponent<RectTransform>();
    p.scroll = o->GetComponent<ScrollView>();
    for (auto& c : o->components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) p.groups.push_back(g);
        if (auto* g = dynamic_cast<Graphic*>(c.get())) p.graphics.push_back(g);
    }
    return p;
}

void WalkNode(GameObject* o, const RectLayout* parent, const UiNode& above, const Affine& c2w,
              const Canvas* root, const std::function<bool(const UiNode&)>& visit) {
    if (!o->activeSelf()) return;
    const NodeParts& parts = PartsOf(o);
    UiNode node = above;
    node.object = o;
    // A component being destroyed is gone for lookups already (its stamp changes at the end
    // of the frame).
    node.rect = parts.rect && parts.rect->IsDestroyPending() ? o->GetComponent<RectTransform>()
                                                             : parts.rect;
    node.graphics = &parts.graphics;
    if (!parent) {
        node.layout = root->RootLayout();
    } else if (node.rect) {
        node.layout = node.rect->ComputeIn(*parent);
    } else {
        const Transform& t = o->transform();
        // Without a RectTransform the object keeps its parent's rectangle as its own and only
        // moves, turns and scales it by its plain transform.
        node.layout = *parent;
        node.layout.toCanvas =
            parent->toCanvas * Affine::Trs({t.localPosition.x, t.localPosition.y}, t.localRotation,
                                           {t.localScale.x, t.localScale.y});
    }
    node.toWindow = c2w * node.layout.toCanvas;
    // Alphas multiply, so 0.5 inside 0.5 draws at 0.25. The flags can only be switched off on the
    // way down: a group can't re-enable what one above it disabled.
    for (CanvasGroup* g : parts.groups) {
        if (!g->enabled()) continue;
        node.alpha *= g->alpha();
        node.interactable = node.interactable && g->interactable();
        node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts();
    }
    if (!visit(node)) return;
    ScrollView* sv = parts.scroll && parts.scroll->IsDestroyPending()
                         ? o->GetComponent<ScrollView>()
                         : parts.scroll;
    // Children start from this node, or from a copy of it with the scroll view's clip.
    const UiNode* down = &node;
    UiNode clipped;
    if (sv && sv->enabled() && sv->clips()) {
        clipped = node;
        // The clip is kept in window pixels, so clips of nested scroll views can be intersected
        // whatever their own transforms. It goes into the copy for the children, as the scroll
        // view's own node was visited without it.
        Rect r = node.WindowBounds(node.layout.local);
        clipped.clip = node.clipped ? Intersect(node.clip, r) : r;
        clipped.clipped = true;
        down = &clipped;
    }
    for (size_t i = 0; i < o->children().size(); ++i)
        WalkNode(o->children()[i].get(), &node.layout, *down, c2w, root, visit);
}

}  // namespace

void Canvas::Walk(const std::function<bool(const UiNode&)>& visit) const {
    // WalkNode tests just each object's own flag, so an inactive parent above the canvas has to be
    // caught here.
    if (!gameObject()->activeInHierarchy()) return;
    UiNode top;
    top.canvasScale = scaleFactor();
    WalkNode(gameObject(), nullptr, top, CanvasToWindow(), this, visit);
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : World::AllOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sorting orders keep the order in which the world lists them.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

}  // namespace sb
