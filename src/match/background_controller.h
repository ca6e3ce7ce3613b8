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
// child "Margin" the sky and field that taller and wider screens show around the picture. The
// margin is given its picture only while the main camera sees past the stage's picture: at the
// reference shape it would be a few megabytes of pixels drawn over entirely.
//
// Settings: "BG1" .. "BG11", "pBG1" .. "pBG11", "BGMargin1" .. "BGMargin11",
//           "pBGMargin1" .. "pBGMargin11": sprite addresses.
class BackgroundController : public sb::Component {
  public:
    std::vector<std::string> bgList;
    std::vector<std::string> pbgList;

    void Configure(const sb::Settings& s) override;
    void OnSubtreeConfigured() override;
    void LateUpdate() override;

    void SetBg(int stageNum);
    void SetBgParallel(int stageNum);

  private:
    void Put(const std::string& sprite, const std::string& margin);
    void ShowMargin();
    bool MarginSeen() const;
    std::array<std::string, 11> bg_{}, pbg_{}, margin_{}, pmargin_{};
    sb::SpriteRenderer* marginRenderer_ = nullptr;
    sb::SpriteRenderer* picture_ = nullptr;
    std::string marginSprite_;  // the margin's picture, shown or not
};

}  // namespace game
