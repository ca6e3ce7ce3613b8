#pragma once

#include "match_ui/result_score_panel.h"
#include "state/revenge_score_data.h"

namespace game {

class TimingBoardRevengeController;

// The score panel of a revenge run: the run's judgement counts, then the coins.
class ResultScoreRevenge3 : public ResultScorePanel {
  public:
    TimingBoardRevengeController* timingBoard = nullptr;
    RevengeScoreData scoreData;

    void SetAndShowScore(const RevengeScoreData& rScoreData);

  protected:
    void BindHead() override;
    void ParkHead() override;
    bool HasShowButtonHomeStep() const override { return true; }

  private:
    void OnShow();
    void OnSetTiming();
};

}  // namespace game
