#pragma once

#include <functional>
#include <string>

#include "state/ad_listener.h"

namespace game {

class AdNotReadyYet;

// One rewarded advertisement offer of the match (extra hit points, extra attack, extra balls).
// It asks whether the advertisement is ready, shows the not-ready notice when it is not, shows
// it otherwise, and takes only the result of its own request: a result that arrives when this
// offer has no request open (or after Cancel) pays nothing.
class RewardedOffer : public AdListener {
  public:
    // Called once per request: paid on Finished, declined on Skipped, Failed or an error.
    std::function<void()> onFinished;
    std::function<void()> onDeclined;

    RewardedOffer() = default;
    RewardedOffer(const RewardedOffer&) = delete;
    RewardedOffer& operator=(const RewardedOffer&) = delete;

    // True when the advertisement is showing; false (notice shown) when it is not ready, or
    // when a request of this offer is already open.
    bool Request(AdNotReadyYet* notice);
    // Stops listening; an open request's result is then dropped.
    void Cancel();
    bool pending() const { return pending_; }

    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string& placementId, AdResult result) override;

  private:
    void Close(bool paid);
    bool pending_ = false;
};

}  // namespace game
