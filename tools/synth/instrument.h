#pragma once

#include <string>

namespace synth {

// One voice of the chip: its wave and envelope. Values are seconds and linear gains.
struct Instrument {
    std::string wave = "square";  // square, triangle or noise
    float duty = 0.5f;            // square only
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    float gain = 0.5f;
    float freq = 0;         // fixed pitch for drum hits (Hz)
    float sweep = 1;        // end pitch / start pitch over a note, when the note gives no end pitch
    float vibrato = 0;      // depth in semitones
    float vibratoRate = 6;  // Hz
};

}  // namespace synth
