#pragma once

#include "match_ui/result_score_panel.h"
#include "state/revenge_score_data.h"

namespace sb {
class Image;
}

namespace game {

class ScoreRevengeController;
class TimingBoardRevengeController;

// The score panel of the challenge run: judgement counts, best combo, damage dealt and taken,
// the score with its new-best stamp, then the coins.
class ResultScoreRevengeController : public ResultScorePanel {
  public:
    static constexpr float kBoardPause = 0.3f;

    TimingBoardRevengeController* timingBoard = nullptr;
    CoinBoardController* MaxCombo = nullptr;
    CoinBoardController* UfoDamage = nullptr;
    CoinBoardController* BatDamage = nullptr;
    ScoreRevengeController* ScoreBoard = nullptr;
    sb::Image* HighScore = nullptr;
    sb::Image* Line = nullptr;
    sb::Vec3 tPos{}, mPos{}, uPos{}, bPos{}, sPos{}, lPos{}, cPos{};
    RevengeScoreData scoreData;
    bool isUpdateScore = false;

    void SetAndShowScore(const RevengeScoreData& rScoreData, bool isUpdate);

  protected:
    void BindHead() override;
    void ParkHead() override;

  private:
    void OnShow();
    void OnSetTiming();
    // Waits, then counts `value` on `board` and goes on with `next`.
    sb::Routine CountAfterPause(CoinBoardController* board, int value,
                                void (ResultScoreRevengeController::*next)());
    sb::Routine SetScore();
    void OnSetMaxCombo();
    void OnSetUfoDamage();
    void OnSetBatDamage();
    void OnSetScore();
    void ShowCoin();
};

}  // namespace game
