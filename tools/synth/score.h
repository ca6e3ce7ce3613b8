#pragma once

#include <map>
#include <string>
#include <vector>

#include "clip_recipe.h"
#include "instrument.h"

namespace synth {

// The score file: instruments, and per clip either a tune (key, chords, parts with rhythms) or
// a list of timed events. It expands everything into note events.
class Score {
  public:
    bool Parse(const std::string& json, std::string* error);
    int sampleRate() const { return sampleRate_; }
    const std::vector<ClipRecipe>& clips() const { return clips_; }

    // "C4" -> 60, "F#5" -> 78, "Bb3" -> 58; -1 when not a note name.
    static int Midi(const std::string& name);
    static double Hz(double midi);

  private:
    std::map<std::string, Instrument> instruments_;
    std::vector<ClipRecipe> clips_;
    int sampleRate_ = 44100;
};

}  // namespace synth
