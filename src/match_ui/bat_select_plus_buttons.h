#pragma once

#include "match_ui/rewarded_offer.h"
#include "platform/event/event.h"

namespace sb {
class Button;
class Component;
class GameObject;
class Image;
}  // namespace sb

namespace game {

class AdNotReadyYet;

// The two rewarded offers of a bat selection (extra hit points, extra attack) with the markers
// that replace their buttons once taken. Both selections hold one; the selection's own events
// are raised when an advertisement paid.
class BatSelectPlusButtons {
  public:
    BatSelectPlusButtons(sb::Event& eventOnAdPlusHp, sb::Event& eventOnAdPlusAtk);

    // Finds "ButtonAdPlus" and its "ButtonPlusHp", "ButtonPlusAtk", "PlusHp" and "PlusAtk"
    // below `owner`.
    void Init(sb::Component* owner, AdNotReadyYet* notice);

    // Shows each offer as taken (marker, "get" effect the first time) or available (armed).
    void SetPlusButton(bool isPlusHp, bool isPlusAtk);
    // Play pressed: both offers stop answering and the notice goes.
    void Disarm();
    void SetVisible(bool visible);

    void OnButtonPlusHp();
    void OnButtonPlusAtk();
    void OnRewardAdShownPlusHp();
    void OnRewardAdShownPlusAtk();
    void OnRewardAdFailedPlusHp();
    void OnRewardAdFailedPlusAtk();

    sb::GameObject* ButtonAdPlus = nullptr;
    sb::Button* ButtonPlusHp = nullptr;
    sb::Button* ButtonPlusAtk = nullptr;
    sb::Image* PlusHp = nullptr;
    sb::Image* PlusAtk = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;
    bool isPlusHpBefore = false;
    bool isPlusAtkBefore = false;
    RewardedOffer offerHp;
    RewardedOffer offerAtk;

  private:
    void Press(sb::Button* button, RewardedOffer& offer);
    void Arm(sb::Button* button, void (BatSelectPlusButtons::*handler)());
    bool Shows(const sb::Image* marker) const;
    void Draw(sb::Button* button, sb::Image* marker, bool taken, bool before,
              void (BatSelectPlusButtons::*handler)());

    sb::Event& eventOnAdPlusHp_;
    sb::Event& eventOnAdPlusAtk_;
    sb::Component* owner_ = nullptr;
};

}  // namespace game
