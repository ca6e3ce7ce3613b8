#pragma once

#include "widgets/txt_manager.h"

namespace game {

// Sets the title scene's per-language images before its first frame.
//
// Settings: {"windowUpdate_Txt":"path", "windowError_Txt":"path"}
class TitleTextManager : public TxtManager {
  public:
    sb::GameObject* windowUpdate_Txt = nullptr;
    sb::GameObject* windowError_Txt = nullptr;

    TitleTextManager() { tag_ = "[TitleTextManager]"; }
    void Configure(const sb::Settings& s) override;
};

}  // namespace game
