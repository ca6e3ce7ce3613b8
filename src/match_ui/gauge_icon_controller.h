#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class Image;
}

namespace game {

// The icon inside a gauge: a UFO by stage number, or a bat by bat number, bats 1 and 12 with a
// picture per batter side.
//
// Settings: {"Icon1".."Icon13","Icon1_1","Icon1_2","Icon12_1","Icon12_2": sprite addresses}
class GaugeIconController : public sb::Component {
  public:
    static constexpr int kIconCount = 13;
    static constexpr int kPlainList = 3;  // batterPos that picks from the list without sides

    std::string Icon1, Icon1_1, Icon1_2, Icon2, Icon3, Icon4, Icon5, Icon6, Icon7, Icon8, Icon9,
        Icon10, Icon11, Icon12, Icon12_1, Icon12_2, Icon13;
    std::vector<std::string> IconSpriteList;
    sb::Image* image = nullptr;

    GaugeIconController();
    void Configure(const sb::Settings& s) override;

    // iconNum 1..13; a number outside the list shows its nearest end.
    void SetIcon(int iconNum, int batterPos);

  private:
};

}  // namespace game
