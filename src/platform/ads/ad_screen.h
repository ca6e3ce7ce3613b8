#pragma once

#include <string>

#include "platform/ads/ads.h"

namespace sb {

// The full-screen advertisement while it shows: a countdown and a close button. It holds the
// state the screen draws; the drawing itself belongs to the UI layer, which reads Remaining()
// and SecondsLeft() each frame and calls Close() from its close button.
class AdScreen {
  public:
    static constexpr double kSeconds = 5.0;

    AdScreen(std::string placementId, double seconds = kSeconds);

    // Advances the countdown; at zero the advertisement has played to its end (Finished).
    void Tick(double dt);
    // The close button: Skipped while the countdown runs.
    void Close();

    bool Done() const { return done_; }
    AdResult Result() const { return result_; }
    double Remaining() const { return remaining_; }
    int SecondsLeft() const;  // the whole seconds the countdown shows
    const std::string& PlacementId() const { return placement_; }

  private:
    std::string placement_;
    double remaining_;
    bool done_ = false;
    AdResult result_ = AdResult::Failed;
};

}  // namespace sb
