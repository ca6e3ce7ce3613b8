#pragma once

#include "widgets/txt_controller.h"

namespace game {

// A per-language image of the title scene, where the game record is not loaded yet: it follows
// the saved language straight from the store (the device's until one is chosen).
class TitleTextController : public TxtController {
  public:
    TitleTextController() { tag_ = "[TitleTextController]"; }

  protected:
    int LanguageIndex() const override;
};

}  // namespace game
