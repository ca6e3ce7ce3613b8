#pragma once

#include "match_ui/rewarded_offer.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class Image;
}  // namespace sb

namespace game {

class AdNotReadyYet;

// The window that offers extra balls for a rewarded advertisement once the balls of a match
// run out (one copy for the single-bat modes, one for the parallel mode).
class WindowNoMoreBalls : public sb::Component {
  public:
    WindowNoMoreBalls();

    sb::Image* TitleBefore = nullptr;
    sb::Image* ExpPlusBall = nullptr;
    sb::Button* ButtonPlusBall = nullptr;
    sb::Image* TitleAfter = nullptr;
    sb::Image* PlusBall = nullptr;
    sb::Button* ButtonPlay = nullptr;
    sb::Button* ButtonClose = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;
    sb::Event EventOnCloseNoPlusBall;
    sb::Event EventOnPlayPlusBall;
    sb::Event EventOnAdPlusBall;
    RewardedOffer offer;

    void Configure(const sb::Settings&) override;
    void Awake() override;

    // Arms the offer each time the window opens (the flag is not read).
    void Init(bool nIsRevenge);
    void OnAdPlusBall();
    void OnRewardAdShownPlusBall();
    void OnRewardAdFailedPlusBall();
    void OnClose();
    void OnPlusBallPlay();

  private:
    void ClearButtons();
};

}  // namespace game
