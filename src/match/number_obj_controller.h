#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class SpriteRenderer;
}

namespace game {

// One digit drawn by a sprite renderer in the world.
//
// Settings: "Num0" .. "Num9": sprite addresses.
class NumberObjController : public sb::Component {
  public:
    std::vector<std::string> NumSpriteList;
    sb::SpriteRenderer* sp = nullptr;

    void Configure(const sb::Settings& s) override;

    // Digits outside 0 to 9 are clamped.
    void SetNum(int value);
};

}  // namespace game
