#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

class RevengeScoreData;

class TimingNumberController;

// The judgement board of the challenge and revenge runs: six counters (balls, special, perfect,
// great, good, strikes) shown one after another.
class TimingBoardRevengeController : public sb::Component {
  public:
    TimingNumberController* AllBall = nullptr;
    TimingNumberController* Special = nullptr;
    TimingNumberController* Perfect = nullptr;
    TimingNumberController* Great = nullptr;
    TimingNumberController* Good = nullptr;
    TimingNumberController* Bad = nullptr;
    int numAll = 0, numS = 0, numP = 0, numG1 = 0, numG2 = 0, numB = 0;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;
    void SetTiming(int nAll, int nS, int nP, int nG1, int nG2, int nB);
    // The six counts of a run's record.
    void SetTiming(const RevengeScoreData& d);

  private:
    void OnShow();
};

}  // namespace game
