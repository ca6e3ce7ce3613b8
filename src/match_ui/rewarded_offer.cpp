#include "match_ui/rewarded_offer.h"

#include "platform/ads/ads.h"
#include "platform/core/log.h"
#include "state/game_manager.h"
#include "widgets/ad_not_ready_yet.h"

namespace game {

bool RewardedOffer::Request(AdNotReadyYet* notice) {
    if (pending_) return false;
    const std::string& placement = GameManager::placementId;
    if (!sb::Ads::IsReady(placement)) {
        if (notice) notice->Show();
        return false;
    }
    if (notice) notice->Hide();
    // The service answers the listener added last before the show: leave and join again.
    sb::Ads::RemoveListener(this);
    sb::Ads::AddListener(this);
    pending_ = true;
    sb::Ads::Show(placement);
    return true;
}

void RewardedOffer::Cancel() {
    pending_ = false;
    sb::Ads::RemoveListener(this);
}

void RewardedOffer::Close(bool paid) {
    Cancel();
    if (paid) {
        if (onFinished) onFinished();
    } else if (onDeclined) {
        onDeclined();
    }
}

void RewardedOffer::OnAdError(const std::string& message) {
    if (!pending_) return;
    sb::log::Info("[RewardedOffer] advertisement error: " + message);
    Close(false);
}

void RewardedOffer::OnAdFinish(const std::string&, AdResult result) {
    // A result with no request of ours open belongs to nobody here.
    if (!pending_) return;
    Close(result == AdResult::Finished);
}

}  // namespace game
