#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class SpriteRenderer;
}

namespace game {

// The match background: the stage's picture on its own sprite renderer, and behind it on the
// child "Margin" the sky and field that taller and wider screens show around the picture.
//
// Settings: "BG1" .. "BG11", "pBG1" .. "pBG11", "BGMargin1" .. "BGMargin11",
//           "pBGMargin1" .. "pBGMargin11": sprite addresses.
class BackgroundController : public sb::Component {
  public:
    std::vector<std::string> bgList;
    std::vector<std::string> pbgList;

    void Configure(const sb::Settings& s) override;

    void SetBg(int stageNum);
    void SetBgParallel(int stageNum);

  private:
    void Put(const std::string& sprite, const std::string& margin);
    std::array<std::string, 11> bg_{}, pbg_{}, margin_{}, pmargin_{};
    sb::SpriteRenderer* marginRenderer_ = nullptr;
};

}  // namespace game
