/*
 * Switches between an offer state and a rewarded state, and reports the outcome through three
 * events. Init arms the offer's buttons, a press asks `offer` for an advertisement, and its
 * callbacks either reveal the reward or arm the button again. Each final press clears the buttons
 * before raising its event.
 */
#include "match_ui/window_no_more_balls.h"

#include "audio/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/ad_not_ready_yet.h"

namespace game {

namespace {

void Show(sb::Component* c, bool visible) {
    if (c) c->gameObject()->SetActive(visible);
}

void Rebind(sb::Button* b, sb::Component* owner, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Add(owner, std::move(fn));
}

}  // namespace

// Connected at construction, so both answers have a handler before any request can be made.
WindowNoMoreBalls::WindowNoMoreBalls() {
    offer.onFinished = [this] { OnRewardAdShownPlusBall(); };
    offer.onDeclined = [this] { OnRewardAdFailedPlusBall(); };
}

void WindowNoMoreBalls::Awake() {
    // A fresh window shows the offer.
    Show(TitleAfter, false);
    Show(PlusBall, false);
    Show(ButtonPlay, false);
}

void WindowNoMoreBalls::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"TitleBefore", TitleBefore},
                       {"ExpPlusBall", ExpPlusBall},
                       {"ButtonPlusBall", ButtonPlusBall},
                       {"TitleAfter", TitleAfter},
                       {"PlusBall", PlusBall},
                       {"ButtonPlay", ButtonPlay},
                       {"ButtonClose", ButtonClose},
                       {"AdNotReadyYet", adNotReadyYet}});
}

// ButtonPlay is not armed here; it gets its listener only with the reward.
void WindowNoMoreBalls::Init(bool) {
    Rebind(ButtonPlusBall, this, [this] { OnAdPlusBall(); });
    Rebind(ButtonClose, this, [this] { OnClose(); });
}

void WindowNoMoreBalls::OnAdPlusBall() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    // A refused request leaves the listener in place, so the player can press again. An accepted
    // one removes it, which prevents a second request while the first is pending; a failure puts
    // it back.
    if (!offer.Request(adNotReadyYet)) return;
    if (ButtonPlusBall) ButtonPlusBall->onClick.Clear();
}

void WindowNoMoreBalls::OnRewardAdShownPlusBall() {
    Show(TitleAfter, true);
    Show(PlusBall, true);
    Show(ButtonPlay, true);
    Show(TitleBefore, false);
    Show(ExpPlusBall, false);
    Show(ButtonPlusBall, false);
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_RESULT_STARGET, 0);
    // Played after the object has been made active above, from the start of the state.
    if (PlusBall)
        if (auto* a = PlusBall->gameObject()->GetComponent<sb::Animator>()) a->Play("get", 0, 0);
    if (adNotReadyYet) adNotReadyYet->Hide();
    // Once the ball is earned, Close also means play, so closing the window cannot forfeit the
    // reward.
    Rebind(ButtonClose, this, [this] { OnPlusBallPlay(); });
    Rebind(ButtonPlay, this, [this] { OnPlusBallPlay(); });
    EventOnAdPlusBall.Invoke();
}

void WindowNoMoreBalls::OnRewardAdFailedPlusBall() {
    Rebind(ButtonPlusBall, this, [this] { OnAdPlusBall(); });
}

void WindowNoMoreBalls::ClearButtons() {
    for (sb::Button* b : {ButtonPlusBall, ButtonPlay, ButtonClose})
        if (b) b->onClick.Clear();
}

void WindowNoMoreBalls::OnClose() {
    ClearButtons();
    // Declined: an advertisement still on its way pays nothing.
    offer.Cancel();
    if (adNotReadyYet) adNotReadyYet->Hide();
    EventOnCloseNoPlusBall.Invoke();
}

// Reached from both Play and Close; clearing all buttons first means only one of them raises the
// event.
void WindowNoMoreBalls::OnPlusBallPlay() {
    ClearButtons();
    EventOnPlayPlusBall.Invoke();
}

}  // namespace game
