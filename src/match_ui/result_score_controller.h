/*
 * Declares the normal match's score panel, which chooses between two timing boards and opts in to
 * the base panel's Home-button event.
 */
#pragma once

#include <string>
#include <vector>

#include "match_ui/result_score_panel.h"

namespace game {

class TimingBoardController;
class TimingBoardPlus;

// The score panel of a normal match: the strip of judgements, then the coins.
class ResultScoreController : public ResultScorePanel {
  public:
    // Lists longer than this go to timingBoardPlus.
    static constexpr int kStripIcons = 20;

    TimingBoardController* timingBoardController = nullptr;
    TimingBoardPlus* timingBoardPlus = nullptr;
    // Copied into the panel because the board is filled only after the slide, when the caller's
    // list may be gone.
    std::vector<std::string> hitTimingList;
    int coinNum = 0;
    bool isWin = false;
    bool isBallPlus = false;

    void SetAndShowScore(const std::vector<std::string>& hTimingList, int cNum, bool iWin);

  protected:
    void BindHead() override;
    void ParkHead() override;
    bool HasShowButtonHomeStep() const override { return true; }

  private:
    void OnShow();
    void OnSetTiming();
    TimingBoardController* Strip() const;
};

}  // namespace game
