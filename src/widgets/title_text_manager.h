#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

// Sets the title scene's per-language images before its first frame.
//
// Settings: {"windowUpdate_Txt":"path", "windowError_Txt":"path"}
class TitleTextManager : public sb::Component {
  public:
    sb::GameObject* windowUpdate_Txt = nullptr;
    sb::GameObject* windowError_Txt = nullptr;
    std::vector<sb::Weak<sb::GameObject>> goList;

    void Configure(const sb::Settings& s) override;
    void Start() override;
    void SetTxt();
};

}  // namespace game
