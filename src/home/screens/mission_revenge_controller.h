/*
 * Declares a star panel that adds a nine-digit score and a ranking event to what its base offers.
 */
#pragma once

#include "home/screens/mission_star_panel.h"
#include "platform/event/event.h"

namespace sb {
class Button;
}

namespace game {

class NumberController;

// The challenge stage's part of the detail: the best score, the ranking button and two stars.
class MissionRevengeController : public MissionStarPanel {
  public:
    sb::GameObject* HighScoreLabal = nullptr;
    sb::GameObject* HighScore = nullptr;
    // Nine places, from ones to hundred millions; t stands for thousands and m for millions.
    NumberController *HighScoreNum1 = nullptr, *HighScoreNum10 = nullptr,
                     *HighScoreNum100 = nullptr, *HighScoreNum1t = nullptr,
                     *HighScoreNum10t = nullptr, *HighScoreNum100t = nullptr,
                     *HighScoreNum1m = nullptr, *HighScoreNum10m = nullptr,
                     *HighScoreNum100m = nullptr;
    sb::GameObject* HighScoreNumComma1t = nullptr;
    sb::GameObject* HighScoreNumComma1m = nullptr;
    sb::Button* ButtonRanking = nullptr;
    MissionViewController *mission1Con = nullptr, *mission2Con = nullptr;
    // Fires on a tap of the ranking button, once SetMissionAndScore has connected it.
    sb::Event EventRanking;

    void SetMissionAndScore(int scoreNum, const std::vector<int>& missionClearList);
    // Can be called alone to change the score without touching stars or button.
    void SetScore(int scoreNum);

  protected:
    void Find() override;

  private:
    void OnRanking();
};

}  // namespace game
