/*
 * Binds the two widgets of a row and writes a name and a score into whichever exist.
 */
#include "home/shell/ranking_scroll_unit.h"

#include "home/shell/high_score_num.h"
#include "home/shell/ranking_data.h"
#include "platform/scene/bind.h"
#include "platform/ui/text.h"

namespace game {

void RankingScrollUnit::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"NickName", NickName}, {"ScoreFrame", highScoreNum}});
}

void RankingScrollUnit::SetRank(const std::string& nName, int scoreNum) {
    if (NickName) NickName->SetText(nName);
    // CapScore keeps the number within 0 to kMaxScore: -5 shows as 0.
    if (highScoreNum) highScoreNum->SetScore(ranking::CapScore(scoreNum));
}

}  // namespace game
