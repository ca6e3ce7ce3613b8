#pragma once

#include "platform/scene/game_object.h"

namespace game {

// Where the second advertisement mark of a bat gauge sits across; it keeps the first place's
// height, which the scene sets clear of the bar.
inline constexpr float kSecondMarkX = -60;

// Puts `moving` into the first place (where `staying` sits, which keeps its scene position) when
// it is the only mark, else into the second place.
inline void PlaceMarks(const sb::GameObject& staying, sb::GameObject& moving, bool movingAlone) {
    const sb::Vec3 first = staying.transform().localPosition;
    moving.transform().localPosition = movingAlone ? first : sb::Vec3{kSecondMarkX, first.y, 0};
}

}  // namespace game
