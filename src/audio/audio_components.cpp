/*
 * Puts SoundManager, the one type added here, on the "audio" registry list.
 */
#include "audio/audio_components.h"

#include "audio/sound_manager.h"
#include "platform/scene/registry.h"

namespace game {

void RegisterAudioComponents() {
    sb::registry::List list("audio");
    list.Add<SoundManager>();
}

}  // namespace game
