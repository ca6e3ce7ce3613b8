#include "widgets/fukidashi_controller.h"

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace {
constexpr float kOffset = 15;
constexpr float kDuration = 0.3f;
}  // namespace

void FukidashiController::Awake() {
    Init();
}

void FukidashiController::Init() {
    if (initialised_) return;
    initialised_ = true;
    sb::GameObject* b = gameObject()->Find("ButtonAd");
    buttonAd = b ? b->GetComponent<sb::Button>() : nullptr;
    if (!buttonAd) sb::log::Error("[FukidashiController] '" + name() + "' has no 'ButtonAd'");
    cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
    pos = transform().localPosition;
}

void FukidashiController::KillTweens() {
    if (move_) move_->Kill();
    if (fade_) fade_->Kill();
    move_.reset();
    fade_.reset();
}

void FukidashiController::ShowFukidashi(bool isHome) {
    Init();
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
    Init();
    if (buttonAd && clickId_) buttonAd->onClick.Remove(clickId_);
    clickId_ = 0;
    KillTweens();
    transform().localPosition = pos;
    gameObject()->SetActive(false);
}

void FukidashiController::OnClickAd() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    myEvent.Invoke();
}

}  // namespace game
