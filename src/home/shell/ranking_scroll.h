#pragma once

#include <vector>

#include "home/shell/ranking_data.h"
#include "platform/scene/component.h"

namespace game {

class RankingScrollUnit;

// The board's 20 rows in a vertical scroll view, best first.
//
// Settings: {"Content": path of the rows' parent below this object, "Content" by default}
class RankingScroll : public sb::Component {
  public:
    sb::GameObject* Content = nullptr;
    std::vector<RankingScrollUnit*> UnitList;

    void Configure(const sb::Settings& s) override;
    // Rows past the end of the list show an empty name and 0.
    void SetRanking(const std::vector<RankingData>& rankDataList);
};

}  // namespace game
