/*
 * Animates an advertisement bubble around a rest position recorded once the layout is configured.
 * ShowFukidashi slides and fades it in, a click is passed on through EventOnClickAd,
 * GetBonusAnimation slides it away and raises EventEndAnimation, and HideFukidashi switches it off
 * at once. These three first stop the running tweens, so two moves never compete for the position.
 */
#include "home/screens/ad_fukidashi_long.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "home/screens/digit_row.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/number_controller.h"

namespace game {

void AdFukidashiLong::Configure(const sb::Settings&) {
    RT = gameObject()->GetComponent<sb::RectTransform>();
    Bg = gameObject()->GetComponent<sb::Image>();
    cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
    const char* names[6] = {"NumCoin100000", "NumCoin10000", "NumCoin1000",
                            "NumCoin100",    "NumCoin10",    "NumCoin1"};
    // The order is highest place first, as FillFromLeft expects in SetNum.
    for (int i = 0; i < 6; ++i)
        digits[i] = NumberController::FindPlace(*this, "[AdFukidashiLong]", names[i]);
    buttonAd = sb::Bind<sb::Button>(this, "ButtonAd");
}

// The bubble rests where the layout put it.
void AdFukidashiLong::OnSubtreeConfigured() {
    pos = transform().localPosition;
}

void AdFukidashiLong::Stop() {
    if (move_) move_->Kill();
    if (fade_) fade_->Kill();
    move_.reset();
    fade_.reset();
}

// The clamp to 999999 keeps the digit count within wList's six widths, and the index also relies
// on a count of at least 1 for zero. For 12345 the count is 5, so the width is wList[4], 129.
void AdFukidashiLong::SetNum(int num) {
    num = std::clamp(num, 0, digit_row::Capacity(6));
    const int d = NumberController::DigitCount(num);
    if (RT) RT->SetSizeDelta({wList[d - 1], h});
    digit_row::FillFromLeft(digits, num);
}

void AdFukidashiLong::ShowFukidashi(int num) {
    Stop();
    gameObject()->SetActive(true);
    if (buttonAd) {
        buttonAd->gameObject()->SetActive(true);
        // Without the clear, each further showing would add another handler and one click would
        // raise the event several times.
        buttonAd->onClick.Clear();
        buttonAd->onClick.Add(this, [this] { OnClickAd(); });
    }
    if (Bg) Bg->SetColor({1, 1, 1, 1});
    SetNum(num);
    // Starts 15 to the right of the rest position and moves back to it while the alpha rises from
    // 0 to 1.
    transform().localPosition = {pos.x + kOffset, pos.y, pos.z};
    move_ = sb::tween::LocalMove(gameObject(), pos, kShowSeconds);
    if (cg_) {
        cg_->SetAlpha(0);
        fade_ = sb::ui::Fade(cg_, 1, kShowSeconds);
    }
}

void AdFukidashiLong::OnClickAd() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EventOnClickAd.Invoke();
}

void AdFukidashiLong::GetBonusAnimation() {
    Stop();
    // The fade in may have been cut short by Stop, so full alpha is set here. Only the background
    // image and the button vanish, leaving the amount visible as it leaves.
    if (cg_) cg_->SetAlpha(1);
    if (buttonAd) {
        buttonAd->onClick.Clear();
        buttonAd->gameObject()->SetActive(false);
    }
    if (Bg) Bg->SetColor({1, 1, 1, 0});
    transform().localPosition = pos;
    move_ =
        sb::tween::LocalMove(gameObject(), {pos.x - kLeaveDistance, pos.y, pos.z}, kLeaveSeconds);
    move_->SetEase(sb::Ease::InBack).SetDelay(kLeaveDelay);
    // Comes about 0.8 seconds after the call, 0.3 of delay plus 0.5 of movement. The object stays
    // active until HideFukidashi.
    move_->OnComplete([this] { EventEndAnimation.Invoke(); });
}

void AdFukidashiLong::HideFukidashi() {
    Stop();
    if (buttonAd) buttonAd->onClick.Clear();
    transform().localPosition = pos;
    gameObject()->SetActive(false);
}

}  // namespace game
