#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace game {

struct GameData;

// The running UFO of the transitions into a match. It shows the UFO of the stage about to be
// played, chosen once from the saved record when it first becomes active.
//
// Settings: "ufo0" .. "ufo10", "ufo0p" .. "ufo10p": sprite addresses.
class RunAnimationUfoController : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Awake() override;

    // The picture for this record: the parallel stage's (ufo0p before the first parallel match),
    // ufo0 for a revenge run, else the map stage's (stage 11, the challenge, is ufo0). Stages out
    // of range are clamped to the nearest stage.
    std::string PictureFor(const GameData& d, int firstPlayParallel) const;

    std::array<std::string, 11> ufo;   // ufo0 .. ufo10
    std::array<std::string, 11> ufoP;  // ufo0p .. ufo10p
};

}  // namespace game
