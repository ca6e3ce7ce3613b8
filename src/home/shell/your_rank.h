#pragma once

#include <string>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

namespace game {

class HighScoreNum;
class NumberController;

// The player's own row of the ranking window: name, rank, score and the rename button.
class YourRank : public sb::Component {
  public:
    sb::Text* NameValue = nullptr;
    sb::Button* ButtonRename = nullptr;
    NumberController *num10000Con = nullptr, *num1000Con = nullptr, *num100Con = nullptr,
                     *num10Con = nullptr, *num1Con = nullptr;
    HighScoreNum* highScoreNum = nullptr;
    sb::Event EventRename;

    void Configure(const sb::Settings&) override;
    void SetYourRank(const std::string& nickName, int rankNum, int scoreNum);
    // The rank drawn from the left; the places it does not need are hidden.
    void SetNum(int currentNum);
    void OnRename();
    void OnHide();
};

}  // namespace game
