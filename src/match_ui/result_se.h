#pragma once

namespace game {

struct SoundData;

// Plays an effect of the result screen and notes it in the run's trace ("se" with its clip), so
// a headless run can tell the boards' beeps apart frame by frame.
void PlayResultSe(const SoundData& sound);

}  // namespace game
