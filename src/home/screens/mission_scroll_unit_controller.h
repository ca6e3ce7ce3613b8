#pragma once

#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class Image;
}  // namespace sb

namespace game {

class MissionIncentiveController;
class NumberController;

// One row of the mission reward list: the star total it needs, its reward and, by its state
// (0 locked, 1 available, 2 taken), its background and GET button.
//
// Settings: {"FrameYet","FrameGet","FrameDone": background sprites}
class MissionScrollUnitController : public sb::Component {
  public:
    // A fixed hundreds image can only show a one: star totals stay below 200.
    static constexpr int kMaxStars = 199;

    std::string FrameGet, FrameYet, FrameDone;
    std::vector<std::string> FrameSpriteList;
    sb::GameObject* StarNum100 = nullptr;
    NumberController* StarNum10 = nullptr;
    NumberController* StarNum1 = nullptr;
    MissionIncentiveController* Incentive = nullptr;
    sb::Button* ButtonGet = nullptr;
    sb::GameObject* DoneLabel = nullptr;
    sb::GameObject* ButtonGetDisable = nullptr;
    sb::Event EventOnGetClick;

    int state = 0;
    int starNum = 0;
    std::string incentiveType;
    int incentiveValue = 0;

    float x1 = -60.5f;
    std::vector<float> x2List{-52.5f, -60.5f};
    std::vector<float> x3List{-48.5f, -56.5f};

    // Shows a star total on a fixed hundreds image and two digits; returns its digit count.
    static int ShowStarTotal(int total, sb::GameObject* num100, NumberController* num10,
                             NumberController* num1);

    void Configure(const sb::Settings& s) override;
    void Start() override;

    void SetMissionUnitParameter(int sState, int sStarNum, const std::string& sIncentivetype,
                                 int sIncentiveValue);
    void GetDone();

  private:
    void OnClickGet();
    sb::Image* background_ = nullptr;
};

}  // namespace game
