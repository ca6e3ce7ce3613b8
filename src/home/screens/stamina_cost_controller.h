#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class Image;
}

namespace game {

// The stamina cost digit on the Play button.
//
// Settings: {"Num":[8 sprites]}: the digits of the costs 1 to 8.
class StaminaCostController : public sb::Component {
  public:
    std::vector<std::string> Num;
    sb::Image* image = nullptr;

    void Configure(const sb::Settings& s) override;
    void SetStaminaCost(int cost);

  private:
};

}  // namespace game
