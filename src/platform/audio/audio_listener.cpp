/*
 * Clamps the master volume to 0..1 and has the sources found in the world re-apply their gains.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"

namespace sb {

void AudioListener::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    for (AudioSource* s : World::FindObjectsOfType<AudioSource>(true)) s->RefreshGain();
}

}  // namespace sb
