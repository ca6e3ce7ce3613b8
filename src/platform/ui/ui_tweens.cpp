/*
 * Builds tweens that read a component's property through one lambda and write it through another,
 * heading for the given end value. The lambdas capture bare pointers, so each function also names
 * the component as the tween's target, which ties the tween's life to it. The caller must pass a
 * live component.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace sb::ui {

TweenRef Fade(Graphic* g, float endAlpha, float duration) {
    auto t = tween::Float([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, endAlpha,
                          duration);
    t->SetTarget(g);
    return t;
}

TweenRef Fade(CanvasGroup* g, float endAlpha, float duration) {
    auto t = tween::Float([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, endAlpha,
                          duration);
    t->SetTarget(g);
    return t;
}

TweenRef Fill(Image* img, float endAmount, float duration) {
    auto t = tween::Float([img] { return img->fillAmount(); },
                          [img](float v) { img->SetFillAmount(v); }, endAmount, duration);
    t->SetTarget(img);
    return t;
}

TweenRef AnchorMove(RectTransform* rt, Vec2 endPosition, float duration) {
    float end[2] = {endPosition.x, endPosition.y};
    // The 2 is the number of floats, matching end and the v arrays. The setter writes x and y
    // together, so two of these running on one rect overwrite each other.
    auto t = tween::Vec(
        2,
        [rt](float* v) {
            Vec2 p = rt->anchoredPosition();
            v[0] = p.x;
            v[1] = p.y;
        },
        [rt](const float* v) {
            rt->SetAnchoredPosition({v[0], v[1]});
        },
        end, duration);
    t->SetTarget(rt);
    return t;
}

}  // namespace sb::ui
