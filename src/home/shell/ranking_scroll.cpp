/*
 * Fills a fixed set of row objects from a ranking list: Configure looks the rows up once, and
 * SetRanking then writes to every row found.
 */
#include "home/shell/ranking_scroll.h"

#include <string>

#include "home/shell/ranking_scroll_unit.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"

namespace game {

void RankingScroll::Configure(const sb::Settings& s) {
    const std::string content = s.String("Content", "Content");
    Content = sb::Bind<sb::GameObject>(this, content);
    UnitList.clear();
    if (!Content) return;
    // Object names count from 1 while UnitList counts from 0: Rank1Unit is UnitList[0]. A missing
    // row keeps its null slot, so later rows stay at their rank.
    for (int i = 1; i <= ranking::kRows; ++i)
        UnitList.push_back(
            sb::Bind<RankingScrollUnit>(this, content + "/Rank" + std::to_string(i) + "Unit"));
}

void RankingScroll::SetRanking(const std::vector<RankingData>& rankDataList) {
    for (size_t i = 0; i < UnitList.size(); ++i) {
        if (!UnitList[i]) continue;
        if (i < rankDataList.size())
            UnitList[i]->SetRank(rankDataList[i].nickName, rankDataList[i].scoreNum);
        else
            UnitList[i]->SetRank("", 0);
    }
}

}  // namespace game
