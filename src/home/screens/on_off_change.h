#pragma once

#include <string>

#include "platform/scene/component.h"

namespace sb {
class Image;
}

namespace game {

// Swaps the image on its own object between an "on" and an "off" sprite.
//
// Settings: {"OnImage":"sprite", "OffImage":"sprite"}
class OnOffChange : public sb::Component {
  public:
    std::string OnImage;
    std::string OffImage;
    sb::Image* img = nullptr;

    void Configure(const sb::Settings& s) override;
    void SetOnOff(bool isOn);

  private:
};

}  // namespace game
