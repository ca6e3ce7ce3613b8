#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

class CMUnitDataDailyRewardUnit;

// The seven-day reward editor: days 1 to 7 ("UnitDaily1" to "UnitDaily7"), drawn from the
// saved claims, each choice applied at once.
class CMUnitDataDailyReward : public sb::Component {
  public:
    std::vector<CMUnitDataDailyRewardUnit*> ListUnit;

    void Configure(const sb::Settings&) override;
    void Start() override { SetUnit(); }

    void SetUnit();
    void OnSetState(int num);
};

}  // namespace game
