/*
 * Fills the player's row of the ranking and passes on a press of its rename button. SetYourRank
 * draws the name, rank and score and binds the button; a press goes through OnRename to
 * EventRename. OnHide drops the button's binding and the listeners, so both must be set up again
 * before the row's next use.
 */
#include "home/shell/your_rank.h"

#include <algorithm>

#include "home/screens/digit_row.h"
#include "home/shell/high_score_num.h"
#include "home/shell/ranking_data.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "widgets/number_controller.h"

namespace game {

void YourRank::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"NameValue", NameValue},
                       {"ButtonRename", ButtonRename},
                       {"RankNum10000", num10000Con},
                       {"RankNum1000", num1000Con},
                       {"RankNum100", num100Con},
                       {"RankNum10", num10Con},
                       {"RankNum1", num1Con},
                       {"ScoreFrame", highScoreNum}});
}

void YourRank::SetYourRank(const std::string& nickName, int rankNum, int scoreNum) {
    if (NameValue) NameValue->SetText(nickName);
    // A rank beyond kMaxRank is drawn as kMaxRank.
    SetNum(std::min(rankNum, ranking::kMaxRank));
    if (highScoreNum) highScoreNum->SetScore(ranking::CapScore(scoreNum));
    if (ButtonRename) {
        ButtonRename->onClick.Clear();
        ButtonRename->onClick.Add(this, [this] { OnRename(); });
    }
}

void YourRank::SetNum(int currentNum) {
    NumberController* const places[] = {num10000Con, num1000Con, num100Con, num10Con, num1Con};
    digit_row::FillFromLeft(places, currentNum);
}

void YourRank::OnRename() {
    // Unbound before the event goes out, so a second press does nothing, while a listener that
    // calls SetYourRank keeps its fresh binding.
    if (ButtonRename) ButtonRename->onClick.Clear();
    EventRename.Invoke();
}

void YourRank::OnHide() {
    if (ButtonRename) ButtonRename->onClick.Clear();
    EventRename.Clear();
}

}  // namespace game
