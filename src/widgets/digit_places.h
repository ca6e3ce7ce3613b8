#pragma once

#include <span>

namespace sb {
class GameObject;
}

namespace game {

class NumberController;

// Shows `value` on a row of digit places given ones first. The ones place always shows; a
// higher place only while the value has that many digits. Values beyond the row are clamped
// to its largest number (no digit image ever gets more than 9). Returns the digit count shown.
int ShowPlaces(std::span<NumberController* const> onesFirst, int value);

// Shows `value` as ShowPlaces does, with the thousands separators (lowest first) that a number
// of its digit count has.
int ShowPlacesWithSeparators(std::span<NumberController* const> onesFirst,
                             std::span<sb::GameObject* const> separatorsLowFirst, int value);

}  // namespace game
