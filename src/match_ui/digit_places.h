#pragma once

#include <span>

namespace game {

class NumberController;

// Shows `value` on a row of digit places given ones first. The ones place always shows; a
// higher place only while the value has that many digits. Values beyond the row are clamped
// to its largest number (no digit image ever gets more than 9). Returns the digit count shown.
int ShowPlaces(std::span<NumberController* const> onesFirst, int value);

}  // namespace game
