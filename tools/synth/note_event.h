#pragma once

namespace synth {

struct Instrument;

// One note of a clip: an instrument from `start` for `duration` seconds (plus its release),
// gliding exponentially from `f0` to `f1` Hz.
struct NoteEvent {
    const Instrument* inst = nullptr;
    double start = 0;
    double duration = 0;
    double f0 = 440;
    double f1 = 440;
    float gain = 1;
};

}  // namespace synth
