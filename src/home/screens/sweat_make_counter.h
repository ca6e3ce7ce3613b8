#pragma once

#include <cstdint>
#include <string>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

// Makes gymLvGym sweat every 5 seconds while the gym is shown, and credits the time the gym was
// not shown when it opens again or the app resumes.
class SweatMakeCounter : public sb::Component {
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
    // Whole seconds since a saved stamp; 0 (logged) when it does not read as a date.
    static std::int64_t ElapsedSince(const std::string& stamp, const char* tag);

    void Startup(bool isStart, bool isFirst);
    void Init(bool isFirst);
    void SweatRestTimeDecrease();
    void UpdateData();
    void UpdateSweat();

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    bool Running() const;
    bool caughtUp_ = false;  // the catch-up of this showing has run
};

}  // namespace game
