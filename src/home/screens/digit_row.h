#pragma once

#include <span>

namespace sb {
class Component;
class GameObject;
}  // namespace sb

namespace game {

class NumberController;

// Rows of digit images shared by the bat screen and the gym. A value that does not fit its row
// shows as the largest one that does; no digit outside 0 to 9 reaches an image.
namespace digit_row {

// Places left to right: the first DigitCount(value) show the digits from the highest down, the
// others are hidden.
void FillFromLeft(std::span<NumberController* const> leftToRight, int value);
// Places ones first: the ones always show, place k when the value has more than k digits.
void FillFromRight(std::span<NumberController* const> onesFirst, int value);
// A score of nine places, ones first, with the separator before the thousands and before the
// millions shown as the score reaches them.
void FillScore(std::span<NumberController* const, 9> onesFirst, sb::GameObject* commaThousands,
               sb::GameObject* commaMillions, int value);
// Shows or hides the digit's object; null is ignored.
void SetShown(NumberController* n, bool shown);
// The largest value `places` digits show.
int Capacity(int places);

}  // namespace digit_row
}  // namespace game
