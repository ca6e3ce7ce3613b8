/*
 * Draws each offer either as an armed button or as the marker of a taken one, and carries a press
 * through to its reward. A press goes to the RewardedOffer, which answers through the callbacks
 * set in the constructor: a finished advertisement redraws both offers and raises the selection's
 * event, a declined one arms the button again. Init must run before the first draw, since it
 * supplies the widgets and the owner that click listeners are registered with.
 */
#include "match_ui/bat_select_plus_buttons.h"

#include "audio/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/ad_not_ready_yet.h"

namespace game {

namespace {
void PlaySe(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, 0);
}
}  // namespace

// The callbacks capture this and the events are held by reference, so the object must stay at its
// address and the events must outlive it. The selections declare their events ahead of this
// member, which gives that order.
BatSelectPlusButtons::BatSelectPlusButtons(sb::Event& eventOnAdPlusHp, sb::Event& eventOnAdPlusAtk)
    : eventOnAdPlusHp_(eventOnAdPlusHp), eventOnAdPlusAtk_(eventOnAdPlusAtk) {
    offerHp.onFinished = [this] { OnRewardAdShownPlusHp(); };
    offerHp.onDeclined = [this] { OnRewardAdFailedPlusHp(); };
    offerAtk.onFinished = [this] { OnRewardAdShownPlusAtk(); };
    offerAtk.onDeclined = [this] { OnRewardAdFailedPlusAtk(); };
}

void BatSelectPlusButtons::Init(sb::Component* owner, AdNotReadyYet* notice) {
    owner_ = owner;
    adNotReadyYet = notice;
    sb::BindAll(owner, {{"ButtonAdPlus", ButtonAdPlus},
                        {"ButtonAdPlus/ButtonPlusHp", ButtonPlusHp},
                        {"ButtonAdPlus/ButtonPlusAtk", ButtonPlusAtk},
                        {"ButtonAdPlus/PlusHp", PlusHp},
                        {"ButtonAdPlus/PlusAtk", PlusAtk}});
}

// The marker's own active flag serves as the record that an offer is taken; a missing marker reads
// as not taken.
bool BatSelectPlusButtons::Shows(const sb::Image* marker) const {
    return marker && marker->gameObject()->activeSelf();
}

void BatSelectPlusButtons::Arm(sb::Button* button, void (BatSelectPlusButtons::*handler)()) {
    if (!button) return;
    // Clearing first keeps a single handler however often the offer is drawn or declined.
    button->onClick.Clear();
    button->onClick.Add(owner_, [this, handler] { (this->*handler)(); });
}

void BatSelectPlusButtons::Draw(sb::Button* button, sb::Image* marker, bool taken, bool before,
                                void (BatSelectPlusButtons::*handler)()) {
    if (taken) {
        if (marker) marker->gameObject()->SetActive(true);
        if (button) {
            button->onClick.Clear();
            button->gameObject()->SetActive(false);
        }
        // The "get" effect only when the marker first shows, not at a run's later selection.
        if (!before) {
            PlaySe(SoundData::SE_UI_RESULT_STARGET);
            if (marker)
                if (auto* a = marker->gameObject()->GetComponent<sb::Animator>())
                    a->Play("get", 0, 0);
        }
        return;
    }
    if (marker) marker->gameObject()->SetActive(false);
    Arm(button, handler);
    if (button) button->gameObject()->SetActive(true);
}

void BatSelectPlusButtons::SetPlusButton(bool isPlusHp, bool isPlusAtk) {
    Draw(ButtonPlusHp, PlusHp, isPlusHp, isPlusHpBefore, &BatSelectPlusButtons::OnButtonPlusHp);
    Draw(ButtonPlusAtk, PlusAtk, isPlusAtk, isPlusAtkBefore,
         &BatSelectPlusButtons::OnButtonPlusAtk);
    // Stored after both draws, because Draw compares the new state with the previous one. Passing
    // false also forgets a taken offer, so its effect can play again.
    isPlusHpBefore = isPlusHp;
    isPlusAtkBefore = isPlusAtk;
}

void BatSelectPlusButtons::Disarm() {
    if (ButtonPlusHp) ButtonPlusHp->onClick.Clear();
    if (ButtonPlusAtk) ButtonPlusAtk->onClick.Clear();
    if (adNotReadyYet) adNotReadyYet->Hide();
}

void BatSelectPlusButtons::SetVisible(bool visible) {
    for (sb::Component* c :
         std::initializer_list<sb::Component*>{ButtonPlusHp, ButtonPlusAtk, PlusHp, PlusAtk})
        if (c) c->gameObject()->SetActive(visible);
    if (ButtonAdPlus) ButtonAdPlus->SetActive(visible);
}

void BatSelectPlusButtons::Press(sb::Button* button, RewardedOffer& offer) {
    PlaySe(SoundData::SE_UI_COMMON_BUTTON_NORMAL);
    // Not ready: the notice shows and the button stays armed for another press.
    if (!offer.Request(adNotReadyYet)) return;
    // Once the request is accepted, further presses are ignored until onDeclined arms the button
    // again.
    if (button) button->onClick.Clear();
}

void BatSelectPlusButtons::OnButtonPlusHp() {
    Press(ButtonPlusHp, offerHp);
}

void BatSelectPlusButtons::OnButtonPlusAtk() {
    Press(ButtonPlusAtk, offerAtk);
}

void BatSelectPlusButtons::OnRewardAdShownPlusHp() {
    if (adNotReadyYet) adNotReadyYet->Hide();
    // The other offer is passed as it is shown now, so taking one does not undo the other. The
    // event follows the redraw, so its listeners find the marker already on.
    SetPlusButton(true, Shows(PlusAtk));
    eventOnAdPlusHp_.Invoke();
}

void BatSelectPlusButtons::OnRewardAdShownPlusAtk() {
    if (adNotReadyYet) adNotReadyYet->Hide();
    SetPlusButton(Shows(PlusHp), true);
    eventOnAdPlusAtk_.Invoke();
}

void BatSelectPlusButtons::OnRewardAdFailedPlusHp() {
    // Press removed the listener when the request was accepted; without this the offer could not
    // be tried again.
    Arm(ButtonPlusHp, &BatSelectPlusButtons::OnButtonPlusHp);
}

void BatSelectPlusButtons::OnRewardAdFailedPlusAtk() {
    Arm(ButtonPlusAtk, &BatSelectPlusButtons::OnButtonPlusAtk);
}

}  // namespace game
