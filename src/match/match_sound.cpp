/*
 * Forwards match effects to the SoundManager, if there is one.
 */
#include "match/match_sound.h"

#include "audio/sound_manager.h"

namespace game {

void PlayMatchSe(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, 0);
}

}  // namespace game
