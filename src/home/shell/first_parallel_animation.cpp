/*
 * Connects four named animation events to the sound cues of UfoSoundCues, so that the clip itself
 * times the sounds.
 */
#include "home/shell/first_parallel_animation.h"

#include "audio/ufo_sound_cues.h"

namespace game {

FirstParallelAnimation::FirstParallelAnimation() {
    // The handlers are found by name, so these strings must match the event names in the clip.
    RegisterAnimEvent("SeUfo", [this](const sb::AnimEventArg&) { SeUfo(); });
    RegisterAnimEvent("SeBomb", [this](const sb::AnimEventArg&) { SeBomb(); });
    RegisterAnimEvent("SeBomb2", [this](const sb::AnimEventArg&) { SeBomb2(); });
    RegisterAnimEvent("SeBomb3", [this](const sb::AnimEventArg&) { SeBomb3(); });
}

void FirstParallelAnimation::SeUfo() {
    UfoSoundCues::SeUfo();
}
void FirstParallelAnimation::SeBomb() {
    UfoSoundCues::SeBomb();
}
void FirstParallelAnimation::SeBomb2() {
    UfoSoundCues::SeBomb2();
}
void FirstParallelAnimation::SeBomb3() {
    UfoSoundCues::SeBomb3();
}

}  // namespace game
