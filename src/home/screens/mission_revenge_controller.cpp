#include "home/screens/mission_revenge_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "widgets/mission_view_controller.h"
#include "widgets/number_controller.h"

namespace game {

void MissionRevengeController::Find() {
    auto child = [this](sb::GameObject* parent, const char* n) {
        sb::GameObject* o = parent ? parent->Find(n) : nullptr;
        if (!o) sb::log::Error("[MissionRevengeController] '" + name() + "' has no '" + n + "'");
        return o;
    };
    HighScoreLabal = child(gameObject(), "HighScoreLabel");
    HighScore = child(gameObject(), "HighScore");
    auto digit = [&](const char* n) {
        sb::GameObject* o = child(HighScore, n);
        return o ? o->GetComponent<NumberController>() : nullptr;
    };
    HighScoreNum1 = digit("HighScoreNum1");
    HighScoreNum10 = digit("HighScoreNum10");
    HighScoreNum100 = digit("HighScoreNum100");
    HighScoreNumComma1t = child(HighScore, "HighScoreNumComma1t");
    HighScoreNum1t = digit("HighScoreNum1t");
    HighScoreNum10t = digit("HighScoreNum10t");
    HighScoreNum100t = digit("HighScoreNum100t");
    HighScoreNumComma1m = child(HighScore, "HighScoreNumComma1m");
    HighScoreNum1m = digit("HighScoreNum1m");
    HighScoreNum10m = digit("HighScoreNum10m");
    HighScoreNum100m = digit("HighScoreNum100m");
    sb::GameObject* ranking = child(gameObject(), "ButtonRanking");
    ButtonRanking = ranking ? ranking->GetComponent<sb::Button>() : nullptr;
    mission1Con = FindStar("MissionRevenge1");
    mission2Con = FindStar("MissionRevenge2");
    missionConList = {mission1Con, mission2Con};
    AddElement(HighScoreLabal, 0.1f);
    AddElement(HighScore, 0.1f);
    AddElement(ranking, 0.1f);
    AddElement(mission1Con ? mission1Con->gameObject() : nullptr, 0.15f);
    AddElement(mission2Con ? mission2Con->gameObject() : nullptr, 0.2f);
}

void MissionRevengeController::SetMissionAndScore(int scoreNum,
                                                  const std::vector<int>& missionClearList) {
    Init();
    SetScore(scoreNum);
    SetStars(missionClearList);
    if (ButtonRanking) {
        ButtonRanking->onClick.Clear();
        ButtonRanking->onClick.Add(this, [this] { OnRanking(); });
    }
}

void MissionRevengeController::SetScore(int scoreNum) {
    Init();
    // Nine places: a score beyond them shows the largest it can.
    const int n = std::clamp(scoreNum, 0, 999999999);
    const int digits = NumberController::DigitCount(n);
    NumberController* places[] = {HighScoreNum1,  HighScoreNum10,  HighScoreNum100,
                                  HighScoreNum1t, HighScoreNum10t, HighScoreNum100t,
                                  HighScoreNum1m, HighScoreNum10m, HighScoreNum100m};
    int rest = n;
    for (int p = 0; p < 9; ++p, rest /= 10) {
        if (!places[p]) continue;
        const bool shown = p == 0 || p < digits;
        places[p]->gameObject()->SetActive(shown);
        if (shown) places[p]->SetNum(rest % 10, false);
    }
    if (HighScoreNumComma1t) HighScoreNumComma1t->SetActive(digits > 3);
    if (HighScoreNumComma1m) HighScoreNumComma1m->SetActive(digits > 6);
}

void MissionRevengeController::OnRanking() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EventRanking.Invoke();
}

}  // namespace game
