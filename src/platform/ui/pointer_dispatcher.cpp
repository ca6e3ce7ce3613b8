/*
 * Turns the frame's mouse state into press, drag and click calls on UI and world controls. A press
 * picks two handlers, one to be pressed and one that may drag, and keeps them in a single shared
 * state until the release. Later frames compare the pointer with that state to decide between a
 * drag and a click. Hit testing finds the top object first, and the handler is then sought from
 * there up through its parents.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_click.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace sb {
namespace {

// Window pixels from the press point, inclusive: a move of (6, 8) is exactly 10 and starts a drag.
constexpr float kDragThresholdPx = 10;

struct State {
    // Weak, because a control may be destroyed between press and release; each use checks for
    // null.
    Weak<Component> pressed;  // handler that took the press
    Weak<Component> dragger;  // handler that may take a drag
    // Set by a press even when it hits nothing, and cleared by the release.
    bool pressActive = false;
    bool dragging = false;
    Vec2 pressPos, lastPos;
};

State& S() {
    static State s;
    return s;
}

PointerHandler* AsHandler(Component* c) {
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// A raycast graphic counts even without a handler of its own, so a picture inside a button is hit
// and the search through its parents then finds the button.
bool TakesPointer(GameObject* o) {
    for (auto& c : o->components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget()) return true;
        if (dynamic_cast<PointerHandler*>(c.get())) return true;
    }
    return false;
}

GameObject* HitUi(Vec2 window) {
    GameObject* hit = nullptr;
    for (Canvas* cv : Canvas::RootsInDrawOrder()) {
        cv->Walk([&](const UiNode& n) {
            if (!n.blocksRaycasts) return false;  // the pointer passes through the whole subtree
            // Later nodes overwrite earlier ones, so the last match in draw order wins.
            if (n.rect && TakesPointer(n.object) && n.Contains(window)) hit = n.object;
            return true;
        });
    }
    return hit;
}

GameObject* HitWorld(Vec2 window) {
    Camera* cam = Camera::Main();
    if (!cam) return nullptr;
    Vec2 w = cam->WindowToWorld(window);
    std::vector<SpriteRenderer*> all = World::FindObjectsOfType<SpriteRenderer>();
    GameObject* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    for (SpriteRenderer* sr : all) {
        GameObject* o = sr->gameObject();
        if (!sr->isActiveAndEnabled() || !o->GetComponent<PointerClick>()) continue;
        if (!sr->WorldBounds().Contains(w)) continue;
        // For example, order 2 at z 5 beats order 1 at z 0; z matters only between equal orders.
        float z = o->WorldPosition().z;
        // Later in draw order is on top: higher order, then nearer (smaller z), then later.
        if (!best || sr->sortingOrder() > bestOrder ||
            (sr->sortingOrder() == bestOrder && z <= bestZ)) {
            best = o;
            bestOrder = sr->sortingOrder();
            bestZ = z;
        }
    }
    return best;
}

PointerEvent MakeEvent(Vec2 pos) {
    State& s = S();
    // The delta is measured from lastPos, so lastPos must be updated after the drag events are
    // raised, not before.
    return {pos, s.pressPos, pos - s.lastPos};
}

}  // namespace

GameObject* PointerDispatcher::HitTest(Vec2 window) {
    if (GameObject* ui = HitUi(window)) return ui;
    return HitWorld(window);
}

Component* PointerDispatcher::HandlerAt(GameObject* hit) {
    // Interactability is not checked here: a control that is switched off still takes the hit
    // instead of passing it to a parent.
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->enabled() && AsHandler(c.get())) return c.get();
    return nullptr;
}

namespace {

Component* DraggerAt(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = AsHandler(c.get()); h && c->enabled() && h->WantsDrag()) return c.get();
    return nullptr;
}

// Accepts null. Needs both the control's own consent and that of the canvas groups around it.
bool Usable(Component* c) {
    auto* h = AsHandler(c);
    return h && c->IsAlive() && h->IsInteractable() &&
           CanvasGroup::AllowsInteraction(c->gameObject());
}

}  // namespace

void PointerDispatcher::Process() {
    State& s = S();
    Vec2 pos = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        GameObject* hit = HitTest(pos);
        Component* h = hit ? HandlerAt(hit) : nullptr;
        InputField* editing = InputField::Focused();
        // Ends editing before the new control hears of the press; a press on the edited field
        // itself keeps it going.
        if (editing && h != editing) editing->EndEdit();
        s.pressActive = true;
        s.dragging = false;
        s.pressPos = s.lastPos = pos;
        s.pressed = Usable(h) ? h : nullptr;
        Component* d = hit ? DraggerAt(hit) : nullptr;
        // Found separately from the pressed handler: on a button inside a scroll view, the button
        // is pressed and the view may drag.
        s.dragger = Usable(d) ? d : nullptr;
        if (auto* p = s.pressed.get()) AsHandler(p)->OnPointerDown(MakeEvent(pos));
        if (auto* d2 = s.dragger.get(); d2 && AsHandler(d2)->DragsAtOnce()) {
            s.dragging = true;
            // A handler that is also the pressed one has already had OnPointerDown, so it gets no
            // OnBeginDrag here.
            if (d2 != s.pressed.get()) AsHandler(d2)->OnBeginDrag(MakeEvent(pos));
        }
    }
    if (s.pressActive && Input::GetMouseButton() && !Input::GetMouseButtonDown()) {
        Component* d = s.dragger.get();
        if (d && !s.dragging) {
            Vec2 m = pos - s.pressPos;
            if (std::hypot(m.x, m.y) >= kDragThresholdPx) {
                s.dragging = true;
                // A drag is not a click: the pressed control lets go.
                if (auto* p = s.pressed.get(); p && p != d) {
                    AsHandler(p)->OnPointerUp(MakeEvent(pos));
                    // Forgetting the handler keeps the release from sending it a second
                    // OnPointerUp or a click.
                    s.pressed = nullptr;
                }
                AsHandler(d)->OnBeginDrag(MakeEvent(pos));
            }
        }
        if (d && s.dragging && !(pos == s.lastPos)) AsHandler(d)->OnDrag(MakeEvent(pos));
        // Updated below the threshold too, so the first drag delta covers one frame only: steps of
        // 4, 4 and 4 pixels start the drag at 12 with a delta of 4.
        s.lastPos = pos;
    }
    if (s.pressActive && Input::GetMouseButtonUp()) {
        s.pressActive = false;
        if (auto* d = s.dragger.get(); d && s.dragging) {
            // Delivers movement made since the last drag step before the drag is closed.
            if (!(pos == s.lastPos)) AsHandler(d)->OnDrag(MakeEvent(pos));
            AsHandler(d)->OnEndDrag(MakeEvent(pos));
        }
        Component* p = s.pressed.get();
        // Worked out before the references are cleared. A handler that is both pressed and
        // dragging does not count as dragged away, so it still gets OnPointerUp.
        bool dragged = s.dragging && s.dragger.get() != p;
        s.pressed = nullptr;
        s.dragger = nullptr;
        s.lastPos = pos;
        if (p && !dragged) {
            AsHandler(p)->OnPointerUp(MakeEvent(pos));
            // Still over the same control, and it may still react: a click.
            GameObject* hit = HitTest(pos);
            // The hit test runs after OnPointerUp, which may have changed the scene or the
            // control.
            if (hit && HandlerAt(hit) == p && Usable(p) && !AsHandler(p)->DragsAtOnce())
                AsHandler(p)->OnPointerClick(MakeEvent(pos));
        }
        s.dragging = false;
    }
}

void PointerDispatcher::Reset() {
    // Drops a press in progress without raising any event; holding or releasing then does nothing
    // until the next press.
    S() = State{};
}

namespace ui {

std::optional<Vec2> ClickPoint(GameObject* o) {
    if (!o || !o->IsAlive() || !o->activeInHierarchy()) return std::nullopt;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        Canvas* cv = rt->canvas();
        if (!cv) return std::nullopt;
        RectLayout l = rt->Layout();
        // Applied right to left: local to canvas, then canvas to window.
        return (cv->CanvasToWindow() * l.toCanvas).Apply(l.local.center());
    }
    if (auto* sr = o->GetComponent<SpriteRenderer>()) {
        Camera* cam = Camera::Main();
        if (!cam) return std::nullopt;
        return cam->WorldToWindow(sr->WorldBounds().center());
    }
    return std::nullopt;
}

}  // namespace ui
}  // namespace sb
