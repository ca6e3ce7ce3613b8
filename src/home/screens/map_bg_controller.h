#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class SpriteRenderer;
}

namespace game {

// The full picture of the selected stage behind the map.
//
// Settings: {"Bg":[10 sprites], "pBG":[10 sprites]}: the normal and the parallel pictures.
class MapBgController : public sb::Component {
  public:
    std::vector<std::string> BgSpriteList;
    std::vector<std::string> pbgList;
    sb::SpriteRenderer* sr = nullptr;

    void Configure(const sb::Settings& s) override;
    void SetBg(int BgNum, bool isParallel);
    void HideBg();

  private:
};

}  // namespace game
