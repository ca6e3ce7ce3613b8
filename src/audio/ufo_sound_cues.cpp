/*
 * Turns animation cues into one-shot effects on the sound service; without a service a cue stays
 * silent. The three blasts pass 0.2, while SeUfo passes 0, which selects the entry's own volume.
 */
#include "audio/ufo_sound_cues.h"

#include "audio/sound_manager.h"

namespace game {

namespace {
void PlaySe(const SoundData& sd, float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, volume);
}
}  // namespace

void UfoSoundCues::SeUfo() {
    PlaySe(SoundData::SE_GAME_UFO_LIGHTUP, 0);
}
void UfoSoundCues::SeBomb() {
    PlaySe(SoundData::SE_GAME_UFO_DAMAGE_SP, kBombVolume);
}
void UfoSoundCues::SeBomb2() {
    PlaySe(SoundData::SE_GAME_BATTER_HIT_B_EXPLOSION, kBombVolume);
}
void UfoSoundCues::SeBomb3() {
    PlaySe(SoundData::SE_GAME_UFO_DAMAGE_P, kBombVolume);
}

}  // namespace game
