/*
 * Slides a gauge bar to a new value over a fixed number of frames and switches the full animation
 * on or off at the end. Values passed in are fractions where 1 is full, scaled by Length() before
 * they reach the image's fill amount.
 */
#include "match_ui/sp_gauge_controller.h"

#include "audio/sound_manager.h"
#include "match_ui/display_helpers.h"
#include "platform/anim/animator.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"

namespace game {

// The HUD sets a gauge while it may still be hidden and never woken.
void SpGaugeController::Configure(const sb::Settings&) {
    SpGaugeBar = sb::Bind<sb::Image>(this, "SpGaugeBar");
    SpGaugeAnimation = sb::Bind<sb::Image>(this, "SpGaugeAnimation");
}

void SpGaugeController::OnSubtreeConfigured() {
    SetShown(SpGaugeAnimation, false);
    if (SpGaugeBar) SpGaugeBar->SetFillAmount(0);
}

void SpGaugeController::SetSp(float spNum, bool isPlus) {
    // A running slide is not stopped: the later-finishing one sets the last value.
    StartRoutine(SpGaugePlus(spNum, isPlus));
}

sb::Routine SpGaugeController::SpGaugePlus(float spNum, bool isPlus) {
    if (!SpGaugeBar) co_return;
    // Divided back by Length() so that before and spNum share one scale.
    float before = SpGaugeBar->fillAmount() / Length();
    const float step = (spNum - before) / kSlideFrames;
    // The slide runs only when the change agrees with isPlus; a drop from 0.8 to 0.3 with isPlus
    // true waits one frame and then jumps to 0.3.
    if ((isPlus && step > 0) || (!isPlus && step < 0)) {
        for (int i = 0; i < kSlideFrames; ++i) {
            co_await sb::NextFrame{};
            before += step;
            SpGaugeBar->SetFillAmount(before * Length());
        }
    } else {
        co_await sb::NextFrame{};
    }
    // Writes the exact target, since the added steps can leave a small rounding error.
    SpGaugeBar->SetFillAmount(spNum * Length());
    // A repeated full value plays the animation and the sound again.
    if (spNum >= 1) {
        ShowFullAnimation();
        if (SoundManager* sm = SoundManager::Instance())
            sm->PlaySE(SoundData::SE_GAME_BATTER_SP_FULL, 0);
    } else {
        SetShown(SpGaugeAnimation, false);
    }
}

void SpGaugeController::ShowFullAnimation() {
    if (!SpGaugeAnimation) return;
    SetShown(SpGaugeAnimation, true);
    if (auto* a = SpGaugeAnimation->gameObject()->GetComponent<sb::Animator>()) a->Play("spFull");
}

}  // namespace game
