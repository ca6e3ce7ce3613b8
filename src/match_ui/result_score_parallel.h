#pragma once

#include "match_ui/result_score_panel.h"
#include "state/parallel_score_data.h"

namespace game {

class TimingBoardParallel;

// The score panel of a parallel match: both bats' judgement counts, then the coins.
class ResultScoreParallel : public ResultScorePanel {
  public:
    TimingBoardParallel* timingBoard = nullptr;
    sb::Vec3 tPos{};
    sb::Vec3 cPos{};
    ParallelScoreData scoreData;

    void SetAndShowScore(const ParallelScoreData& rScoreData);

  protected:
    void BindHead() override;
    void ParkHead() override;

  private:
    void OnShow();
    void OnSetTiming();
};

}  // namespace game
