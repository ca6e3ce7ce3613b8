/*
 * Fills the challenge stage's panel with the best score and stars and passes a tap on the ranking
 * button upward. Find binds the children and registers them with the base panel;
 * SetMissionAndScore then supplies the data and connects the button.
 */
#include "home/screens/mission_revenge_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "home/screens/digit_row.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "widgets/mission_view_controller.h"
#include "widgets/number_controller.h"

namespace game {

void MissionRevengeController::Find() {
    // The ranking button is bound twice, as an object for AddElement and as a button for its
    // click.
    sb::GameObject* ranking = nullptr;
    sb::BindAll(this, {{"HighScoreLabel", HighScoreLabal},
                       {"HighScore", HighScore},
                       {"HighScore/HighScoreNum1", HighScoreNum1},
                       {"HighScore/HighScoreNum10", HighScoreNum10},
                       {"HighScore/HighScoreNum100", HighScoreNum100},
                       {"HighScore/HighScoreNumComma1t", HighScoreNumComma1t},
                       {"HighScore/HighScoreNum1t", HighScoreNum1t},
                       {"HighScore/HighScoreNum10t", HighScoreNum10t},
                       {"HighScore/HighScoreNum100t", HighScoreNum100t},
                       {"HighScore/HighScoreNumComma1m", HighScoreNumComma1m},
                       {"HighScore/HighScoreNum1m", HighScoreNum1m},
                       {"HighScore/HighScoreNum10m", HighScoreNum10m},
                       {"HighScore/HighScoreNum100m", HighScoreNum100m},
                       {"ButtonRanking", ranking},
                       {"ButtonRanking", ButtonRanking},
                       {"MissionRevenge1", mission1Con},
                       {"MissionRevenge2", mission2Con}});
    // The list belongs to the base panel and is in mission order, so the first entry is the first
    // star's row.
    missionConList = {mission1Con, mission2Con};
    AddElement(HighScoreLabal, 0.1f);
    AddElement(HighScore, 0.1f);
    AddElement(ranking, 0.1f);
    // A mission row absent from the template is passed on as null instead of being dereferenced.
    AddElement(mission1Con ? mission1Con->gameObject() : nullptr, 0.15f);
    AddElement(mission2Con ? mission2Con->gameObject() : nullptr, 0.2f);
}

void MissionRevengeController::SetMissionAndScore(int scoreNum,
                                                  const std::vector<int>& missionClearList) {
    SetScore(scoreNum);
    SetStars(missionClearList);
    if (ButtonRanking) {
        // Clearing first keeps a tap from firing several times when the panel is filled again, for
        // instance after a change of difficulty.
        ButtonRanking->onClick.Clear();
        ButtonRanking->onClick.Add(this, [this] { OnRanking(); });
    }
}

void MissionRevengeController::SetScore(int scoreNum) {
    // The order matters: ones first, each entry ten times the one before, up to hundred millions.
    // The two commas are passed separately, thousands before millions.
    NumberController* const places[] = {HighScoreNum1,  HighScoreNum10,  HighScoreNum100,
                                        HighScoreNum1t, HighScoreNum10t, HighScoreNum100t,
                                        HighScoreNum1m, HighScoreNum10m, HighScoreNum100m};
    digit_row::FillScore(places, HighScoreNumComma1t, HighScoreNumComma1m, scoreNum);
}

void MissionRevengeController::OnRanking() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    // Raised after the sound call; where the tap leads is up to the listener.
    EventRanking.Invoke();
}

}  // namespace game
