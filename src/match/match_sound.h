#pragma once

#include "audio/sound_data.h"

namespace game {

// Plays an effect of the match at its table volume (nothing when the sound service is absent).
void PlayMatchSe(const SoundData& sd);

}  // namespace game
