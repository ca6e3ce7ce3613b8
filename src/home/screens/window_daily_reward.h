#pragma once

#include <array>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/ad_listener.h"

namespace sb {
class Button;
}

namespace game {

class AdNotReadyYet;
class DailyRewardUnit;
class NextRestTime;

// The seven-day reward calendar: the day cells, Claim, the doubling offer after a rewarded
// advertisement (days 1 to 6), the countdown to the next reward and close. It decides nothing
// about days or rewards; it reports the player's choice.
class WindowDailyReward : public sb::Component, public AdListener {
  public:
    static constexpr int kDays = 7;

    sb::Button* ButtonClose = nullptr;
    DailyRewardUnit* Unit1 = nullptr;
    DailyRewardUnit* Unit2 = nullptr;
    DailyRewardUnit* Unit3 = nullptr;
    DailyRewardUnit* Unit4 = nullptr;
    DailyRewardUnit* Unit5 = nullptr;
    DailyRewardUnit* Unit6 = nullptr;
    DailyRewardUnit* Unit7 = nullptr;
    std::vector<DailyRewardUnit*> ListUnit;
    sb::Button* ButtonClaim = nullptr;
    sb::Button* ButtonAd = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;
    NextRestTime* nextRestTime = nullptr;
    sb::Event EventClose;
    sb::Event EventClaim;
    sb::Event EventOnAdx2;

    void Configure(const sb::Settings& s) override;
    void OnDestroy() override;

    void Show(int numToday, bool isGotToday);

    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string& placementId, AdResult result) override;

    // True from a claim (normal or doubled) until the calendar is drawn again.
    bool claimPending() const { return claimPending_; }

  private:
    void OnClaim();
    void OnAd();
    void OnClose();
    void BindButtons();
    void ClearButtons();
    bool claimPending_ = false;
    bool adRequested_ = false;
};

}  // namespace game
