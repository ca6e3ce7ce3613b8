#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace game {

// The match background: the stage's picture on its own sprite renderer.
//
// Settings: "BG1" .. "BG11", "pBG1" .. "pBG11": sprite addresses.
class BackgroundController : public sb::Component {
  public:
    std::vector<std::string> bgList;
    std::vector<std::string> pbgList;

    void Configure(const sb::Settings& s) override;

    void SetBg(int stageNum);
    void SetBgParallel(int stageNum);

  private:
    void Put(const std::string& sprite);
    std::array<std::string, 11> bg_{}, pbg_{};
};

}  // namespace game
