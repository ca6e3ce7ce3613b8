/*
 * Shows a notice that fades in, holds, fades out and hides itself. Show starts the chain, and the
 * completion of each tween calls the next step.
 */
#include "widgets/ad_not_ready_yet.h"

#include "platform/scene/bind.h"
#include "platform/ui/canvas_group.h"

namespace game {

void AdNotReadyYet::Configure(const sb::Settings&) {
    cg = sb::Bind<sb::CanvasGroup>(this, "");
}

void AdNotReadyYet::Awake() {
    // Show() may be what first activates it; only hide when nobody asked for it yet.
    if (!showing_) gameObject()->SetActive(false);
}

void AdNotReadyYet::Show() {
    // A repeated Show ends the running tween, so an old fade cannot hide the new notice.
    if (tween) tween->Kill();
    tween.reset();
    // Must be set before SetActive, which may run Awake; Awake would otherwise hide the object
    // again.
    showing_ = true;
    gameObject()->SetActive(true);
    if (!cg) return;
    cg->SetAlpha(0);
    sb::CanvasGroup* g = cg;
    tween =
        sb::tween::Float([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 1, kFade);
    tween->SetUnscaled().SetTarget(this).OnComplete([this] { FadeOut(); });
}

void AdNotReadyYet::FadeOut() {
    sb::CanvasGroup* g = cg;
    tween =
        sb::tween::Float([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 0, kFade);
    // The delay holds the notice at full alpha for kHold before it fades.
    tween->SetDelay(kHold).SetUnscaled().SetTarget(this).OnComplete([this] { Hide(); });
}

void AdNotReadyYet::Hide() {
    if (tween) tween->Kill();
    tween.reset();
    showing_ = false;
    gameObject()->SetActive(false);
}

}  // namespace game
