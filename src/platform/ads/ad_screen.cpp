#include "platform/ads/ad_screen.h"

#include <cmath>

namespace sb {

AdScreen::AdScreen(std::string placementId, double seconds)
    : placement_(std::move(placementId)), remaining_(seconds > 0 ? seconds : 0) {}

void AdScreen::Tick(double dt) {
    if (done_) return;
    remaining_ -= dt;
    // Frame steps of 1/60 s do not add up to whole seconds exactly.
    if (remaining_ <= 1e-9) {
        remaining_ = 0;
        done_ = true;
        result_ = AdResult::Finished;
    }
}

void AdScreen::Close() {
    if (done_) return;
    done_ = true;
    result_ = AdResult::Skipped;
}

int AdScreen::SecondsLeft() const {
    return static_cast<int>(std::ceil(remaining_ - 1e-9));
}

}  // namespace sb
