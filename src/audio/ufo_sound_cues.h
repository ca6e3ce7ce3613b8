#pragma once

namespace game {

// The sound cues of the animations where UFOs arrive and blow up (the opening and the first
// entry into the parallel world), called by their clips' events.
struct UfoSoundCues {
    static constexpr float kBombVolume = 0.2f;
    static void SeUfo();
    static void SeBomb();
    static void SeBomb2();
    static void SeBomb3();
};

}  // namespace game
