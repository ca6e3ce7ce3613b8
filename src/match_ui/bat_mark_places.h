#pragma once

#include "platform/scene/game_object.h"

namespace game {

// The second place of an advertisement mark on a bat gauge.
inline constexpr sb::Vec3 kSecondMarkPlace{-60, 1.5f, 0};

// Puts `moving` into the first place (where `staying` sits, which keeps its scene position) when
// it is the only mark, else into the second place.
inline void PlaceMarks(const sb::GameObject& staying, sb::GameObject& moving, bool movingAlone) {
    moving.transform().localPosition =
        movingAlone ? staying.transform().localPosition : kSecondMarkPlace;
}

}  // namespace game
