/*
 * Draws a seven-day reward calendar and turns its buttons into events for claiming, claiming
 * double after an advertisement, and closing. Show picks the buttons for the day and binds them; a
 * press unbinds them all before its event goes out, so a second press cannot repeat it.
 * claimPending_ then blocks further claims until Show runs again. The advertisement path registers
 * this window as a listener and uses adRequested_ to accept just one answer, either a finish or an
 * error.
 */
#include "home/screens/window_daily_reward.h"

#include "home/screens/daily_reward_unit.h"
#include "platform/ads/ads.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/next_rest_time.h"

namespace game {

namespace {
// Replaces whatever was bound, so Show and BindButtons can both run without one click firing
// twice.
template <class F>
void BindClick(sb::Button* b, const sb::Component* owner, F&& fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Add(owner, std::forward<F>(fn));
}
void ClearClick(sb::Button* b) {
    if (b) b->onClick.Clear();
}
void SetShown(const sb::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void WindowDailyReward::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ButtonClose", ButtonClose},
                       {"Day1", Unit1},
                       {"Day2", Unit2},
                       {"Day3", Unit3},
                       {"Day4", Unit4},
                       {"Day5", Unit5},
                       {"Day6", Unit6},
                       {"Day7", Unit7},
                       {"ButtonClaim", ButtonClaim},
                       {"ButtonAd", ButtonAd},
                       {"AdNotReadyYet", adNotReadyYet},
                       {"NextRestTime", nextRestTime}});
    // Copies the pointers, so it has to follow the binding; day d sits at d - 1.
    ListUnit = {Unit1, Unit2, Unit3, Unit4, Unit5, Unit6, Unit7};
}

void WindowDailyReward::OnDestroy() {
    // The advertisement service must not keep a pointer to a destroyed window.
    sb::Ads::RemoveListener(this);
}

void WindowDailyReward::Show(int numToday, bool isGotToday) {
    claimPending_ = false;
    for (int d = 1; d <= kDays; ++d)
        if (DailyRewardUnit* u = ListUnit[d - 1])
            u->SetDailyRewardUnit(d < numToday || (d == numToday && isGotToday), d == numToday);

    if (isGotToday) {
        ClearClick(ButtonClaim);
        ClearClick(ButtonAd);
        SetShown(ButtonClaim, false);
        SetShown(ButtonAd, false);
        // With no record the claims made are today's day.
        int claimed = numToday;
        if (GameManager* gm = GameManager::Instance(); gm && gm->gameData)
            claimed = gm->gameData->dayGotDailyReward;
        // The countdown is turned on for up to 6 claimed days; a seventh claim does not turn it
        // on.
        if (claimed <= kDays - 1) SetShown(nextRestTime, true);
    } else if (numToday <= kDays - 1) {
        SetShown(nextRestTime, false);
        BindClick(ButtonClaim, this, [this] { OnClaim(); });
        BindClick(ButtonAd, this, [this] { OnAd(); });
        SetShown(ButtonClaim, true);
        SetShown(ButtonAd, true);
    } else {
        // Day 7 has no doubling offer, so Claim stands alone and moves to x 0.
        SetShown(nextRestTime, false);
        ClearClick(ButtonAd);
        SetShown(ButtonAd, false);
        BindClick(ButtonClaim, this, [this] { OnClaim(); });
        if (ButtonClaim) {
            ButtonClaim->transform().localPosition.x = 0;
            SetShown(ButtonClaim, true);
        }
    }
    BindClick(ButtonClose, this, [this] { OnClose(); });
}

void WindowDailyReward::BindButtons() {
    BindClick(ButtonClaim, this, [this] { OnClaim(); });
    BindClick(ButtonAd, this, [this] { OnAd(); });
    BindClick(ButtonClose, this, [this] { OnClose(); });
}

void WindowDailyReward::ClearButtons() {
    ClearClick(ButtonClaim);
    ClearClick(ButtonClose);
    ClearClick(ButtonAd);
}

void WindowDailyReward::OnClaim() {
    // One claim per drawing: the grant answers by drawing the calendar again.
    if (claimPending_) return;
    ClearButtons();
    // Set before the event, because a listener may call Show at once, and Show resets the flag.
    // Setting it afterwards would block the next claim.
    claimPending_ = true;
    EventClaim.Invoke();
}

void WindowDailyReward::OnAd() {
    if (claimPending_) return;
    // Removing first keeps a single registration when the button is pressed repeatedly.
    sb::Ads::RemoveListener(this);
    sb::Ads::AddListener(this);
    if (!sb::Ads::IsReady(GameManager::placementId)) {
        // The buttons are still bound here, so the player can try again or claim normally.
        if (adNotReadyYet) adNotReadyYet->Show();
        return;
    }
    ClearButtons();
    // Set before the call, so that an answer arriving during it is accepted.
    adRequested_ = true;
    sb::Ads::Show(GameManager::placementId);
}

void WindowDailyReward::OnAdFinish(const std::string&, AdResult result) {
    sb::Ads::RemoveListener(this);
    // Only the advertisement this window asked for pays or re-arms it.
    if (!adRequested_) return;
    adRequested_ = false;
    switch (result) {
        case AdResult::Finished:
            // The buttons stay unbound after a full view; the next Show binds them again.
            claimPending_ = true;
            EventOnAdx2.Invoke();
            break;
        case AdResult::Skipped:
        case AdResult::Failed:
            // No reward was earned, so Claim, the offer and close all work again.
            BindButtons();
            break;
    }
}

// A show that could not start ends in an error instead of a finish: the offer stands again.
void WindowDailyReward::OnAdError(const std::string& message) {
    if (!adRequested_) return;
    sb::log::Warn("[WindowDailyReward] advertisement error: " + message);
    sb::Ads::RemoveListener(this);
    adRequested_ = false;
    BindButtons();
}

void WindowDailyReward::OnClose() {
    // Closing leaves all buttons unbound until Show is called for the next opening.
    ClearButtons();
    if (adNotReadyYet) adNotReadyYet->Hide();
    EventClose.Invoke();
}

}  // namespace game
