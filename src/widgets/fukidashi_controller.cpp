#include "widgets/fukidashi_controller.h"

#include "audio/sound_manager.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace {
constexpr float kOffset = 15;
constexpr float kDuration = 0.3f;
}  // namespace

// The fade is optional.
void FukidashiController::Configure(const sb::Settings&) {
    buttonAd = sb::Bind<sb::Button>(this, "ButtonAd");
    cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
}

// The bubble rests where it is placed before it first shows.
void FukidashiController::Awake() {
    pos = transform().localPosition;
}

void FukidashiController::KillTweens() {
    if (move_) move_->Kill();
    if (fade_) fade_->Kill();
    move_.reset();
    fade_.reset();
}

void FukidashiController::ShowFukidashi(bool isHome) {
    gameObject()->SetActive(true);
    // A second show must not add a second handler: one tap, one offer.
    if (buttonAd) {
        if (clickId_) buttonAd->onClick.Remove(clickId_);
        clickId_ = buttonAd->onClick.Add(this, [this] { OnClickAd(); });
    }
    KillTweens();
    sb::Vec3 start = pos;
    if (isHome)
        start.x += kOffset;
    else
        start.y -= kOffset;
    transform().localPosition = start;
    move_ = sb::tween::LocalMove(gameObject(), pos, kDuration);
    if (cg_) {
        cg_->SetAlpha(0);
        sb::CanvasGroup* cg = cg_;
        fade_ = sb::tween::Float([cg] { return cg->alpha(); }, [cg](float a) { cg->SetAlpha(a); },
                                 1, kDuration);
        fade_->SetTarget(this);
    }
}

void FukidashiController::HideFukidashi() {
    if (buttonAd && clickId_) buttonAd->onClick.Remove(clickId_);
    clickId_ = 0;
    // Never shown, it has not moved (nor woken to learn where it rests).
    const bool shown = static_cast<bool>(move_);
    KillTweens();
    if (shown) transform().localPosition = pos;
    gameObject()->SetActive(false);
}

void FukidashiController::OnClickAd() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    myEvent.Invoke();
}

}  // namespace game
