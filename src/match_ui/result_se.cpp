/*
 * Plays a result-screen effect after emitting its trace event, so the trace is written even when
 * there is no sound manager.
 */
#include "match_ui/result_se.h"

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "platform/core/trace.h"

namespace game {

void PlayResultSe(const SoundData& sound) {
    sb::trace::Emit("se", {{"clip", sound.sName}});
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sound, 0);
}

}  // namespace game
