#pragma once

#include <string>

#include "platform/scene/component.h"

namespace game {

// What the gym's two timers share: they work only after the gym was introduced, from the
// catch-up of the current showing on, and catch up again when the app resumes while shown.
class SweatCounterBase : public sb::Component {
  public:
    virtual void Init(bool isFirst) = 0;

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  protected:
    // Seconds, with fractions, since a saved stamp; 0 (logged) when it does not read as a date.
    double SecondsSince(const std::string& stamp) const;
    // Introduced, and caught up since the gym was last shown.
    bool Running() const;
    bool caughtUp_ = false;
};

}  // namespace game
