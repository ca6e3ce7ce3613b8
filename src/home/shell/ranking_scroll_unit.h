#pragma once

#include <string>

#include "platform/scene/component.h"

namespace sb {
class Text;
}

namespace game {

class HighScoreNum;

// One row of the board: a name and a score.
class RankingScrollUnit : public sb::Component {
  public:
    sb::Text* NickName = nullptr;
    HighScoreNum* highScoreNum = nullptr;

    void Configure(const sb::Settings&) override;
    void SetRank(const std::string& nName, int scoreNum);
};

}  // namespace game
