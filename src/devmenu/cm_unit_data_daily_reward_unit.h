#pragma once

#include <array>
#include <string>

#include "devmenu/choice_row.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

// One day of the seven-day reward editor: claimed, due now or still to come.
class CMUnitDataDailyRewardUnit : public sb::Component {
  public:
    static inline const std::string STATE_GOT = "got";
    static inline const std::string STATE_TODAY = "today";
    static inline const std::string STATE_YET = "yet";

    std::string State;
    sb::Event EventOnSetStatus;

    void Configure(const sb::Settings&) override;

    // Draws the day with `sState` current; an unknown state only drops the listeners.
    void Set(const std::string& sState);
    void OnGot() { Pick(STATE_GOT); }
    void OnToday() { Pick(STATE_TODAY); }
    void OnYet() { Pick(STATE_YET); }

  private:
    void Pick(const std::string& s);
    std::array<ChoiceRow::Choice, 3> row_{};  // got, today, yet
};

}  // namespace game
