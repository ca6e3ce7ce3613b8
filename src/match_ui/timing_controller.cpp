/*
 * Runs the sign as two chained fades sharing one tween handle: the end of the fade in starts the
 * delayed fade out, which hides the object. StopAnime can cut either stage through that handle.
 */
#include "match_ui/timing_controller.h"

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

void TimingController::Configure(const sb::Settings& s) {
    fast = s.String("fast", fast);
    slow = s.String("slow", slow);
    image = gameObject()->GetComponent<sb::Image>();
    if (!image) sb::log::Error("[TimingController] '" + name() + "' has no Image");
}

void TimingController::OnSubtreeConfigured() {
    gameObject()->SetActive(false);
}

void TimingController::Show(bool isFast) {
    if (!image) return;
    image->SetSprite(isFast ? fast : slow);
    // Transparent before activation, so nothing flashes up during the start delay.
    image->SetColor({1, 1, 1, 0});
    gameObject()->SetActive(true);
    tween = sb::ui::Fade(image, 1, kFadeSeconds);
    tween->SetDelay(kInDelay).OnComplete([this] { OnShow(); });
}

void TimingController::OnShow() {
    tween = sb::ui::Fade(image, 0, kFadeSeconds);
    // From Show to hidden takes 0.1 + 0.2 + 0.75 + 0.2 = 1.25 s.
    tween->SetDelay(kHoldSeconds).OnComplete([this] {
        tween.reset();
        Hide();
    });
}

void TimingController::Hide() {
    gameObject()->SetActive(false);
}

void TimingController::StopAnime() {
    if (tween) tween->Kill();
    tween.reset();
    Hide();
}

}  // namespace game
