/*
 * Presents one difficulty's ranking by passing the player's row to yourRank and the list to
 * rankingScroll. SetRanking fills and arms the window, and OnHide undoes the bindings.
 */
#include "home/shell/window_ranking.h"

#include "home/shell/ranking_scroll.h"
#include "home/shell/your_rank.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

void WindowRanking::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}});
    sb::BindAll(this, {{"Difficulty/Difficulty1", Difficulty1},
                       {"Difficulty/Difficulty2", Difficulty2},
                       {"Difficulty/Difficulty3", Difficulty3},
                       {"Difficulty/Difficulty4", Difficulty4},
                       {"YourRank", yourRank},
                       {"RankingScroll", rankingScroll}});
    DifficultyList = {Difficulty1, Difficulty2, Difficulty3, Difficulty4};
}

void WindowRanking::SetRanking(int difficulty, const std::string& nickName, int rankNum,
                               int scoreNum, const std::vector<RankingData>& rankingDataList) {
    // Difficulties count from 1: difficulty 2 activates DifficultyList[1] and hides the others. A
    // number outside 1 to 4 hides all four.
    for (size_t k = 0; k < DifficultyList.size(); ++k)
        if (DifficultyList[k])
            DifficultyList[k]->gameObject()->SetActive(static_cast<int>(k) + 1 == difficulty);
    if (yourRank) {
        yourRank->SetYourRank(nickName, rankNum, scoreNum);
        // Cleared first, so refilling an open window does not stack rename listeners.
        yourRank->EventRename.Clear();
        yourRank->EventRename.Add(this, [this] { OnRename(); });
    }
    if (rankingScroll) rankingScroll->SetRanking(rankingDataList);
    Bind(ButtonClose, this, [this] { Close(); });
}

void WindowRanking::OnRename() {
    // One rename request per SetRanking: further presses do nothing until the window is filled
    // again.
    if (yourRank) yourRank->EventRename.Clear();
    PlayButtonSound();
    EventRename.Invoke();
}

void WindowRanking::Close() {
    Press(EventClose);
}

void WindowRanking::OnHide() {
    ClearButtons();
    if (yourRank) yourRank->OnHide();
}

}  // namespace game
