#pragma once

#include "platform/scene/component.h"

namespace game {

class CMUnitInput;

// The gym tab: sweat and the four gym levels, each an entry capped from above.
//
// Settings: {"unitSweat", "unitHp", "unitAtk", "unitTime", "unitGym": paths of the entries}
class CMUnitGym : public sb::Component {
  public:
    static constexpr int kSweatMax = 9999999;
    static constexpr int kLevelMax = 100;

    void Configure(const sb::Settings& s) override;
    void Start() override;

    void OnSweat();
    void OnHp();
    void OnAtk();
    void OnTime();
    void OnGym();

  private:
    // The entry's number capped at `cap` and floored at `floor`: the record never holds negative
    // sweat or levels, and the gym level starts at 1.
    static int Capped(const CMUnitInput* unit, int cap, int floor = 0);

    CMUnitInput* unitSweat_ = nullptr;
    CMUnitInput* unitHp_ = nullptr;
    CMUnitInput* unitAtk_ = nullptr;
    CMUnitInput* unitTime_ = nullptr;
    CMUnitInput* unitGym_ = nullptr;
};

}  // namespace game
