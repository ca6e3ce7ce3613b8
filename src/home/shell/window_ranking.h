/*
 * Declares a window that is filled by SetRanking on each showing and reports through events, while
 * the pointers it holds are looked up in Configure.
 */
#pragma once

#include <string>
#include <vector>

#include "home/shell/home_window.h"
#include "home/shell/ranking_data.h"

namespace sb {
class Image;
}

namespace game {

class RankingScroll;
class YourRank;

// The ranking window of one challenge difficulty: the player's row over the board's top 20.
class WindowRanking : public HomeWindow {
  public:
    sb::Button* ButtonClose = nullptr;
    sb::Image *Difficulty1 = nullptr, *Difficulty2 = nullptr, *Difficulty3 = nullptr,
              *Difficulty4 = nullptr;
    // Difficulty1 to Difficulty4 in order, with null kept for a missing image, so index k stands
    // for difficulty k + 1.
    std::vector<sb::Image*> DifficultyList;
    YourRank* yourRank = nullptr;
    RankingScroll* rankingScroll = nullptr;
    // Raised by OnRename, after the row's own EventRename.
    sb::Event EventRename;

    void Configure(const sb::Settings&) override;
    void SetRanking(int difficulty, const std::string& nickName, int rankNum, int scoreNum,
                    const std::vector<RankingData>& rankingDataList);
    void OnRename();
    void Close();
    void OnHide();
};

}  // namespace game
