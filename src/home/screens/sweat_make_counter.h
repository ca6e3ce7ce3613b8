#pragma once

#include <cstdint>
#include <string>

#include "home/screens/sweat_counter_base.h"
#include "platform/event/event.h"

namespace game {

// Makes gymLvGym sweat every 5 seconds while the gym is shown, and credits the time the gym was
// not shown when it opens again or the app resumes.
class SweatMakeCounter : public SweatCounterBase {
  public:
    static constexpr int kPeriod = 5;
    static constexpr int kMaxSweat = 99999999;

    int nowSweat = 0;
    int sweatRestTime = 0;
    sb::Event EventOnGetSweat;

    // The catch-up's arithmetic: 64-bit, so no absence or level overflows, then held at the
    // sweat maximum.
    struct CatchUp {
        int sweat;
        int restTime;
    };
    static CatchUp Compute(int sweat, int gymLvGym, int restTime, std::int64_t elapsed,
                           bool isFirst);

    void Startup(bool isStart, bool isFirst);
    void Init(bool isFirst) override;
    void SweatRestTimeDecrease();
    void UpdateData();
    void UpdateSweat();

    void Update() override;
};

}  // namespace game
