#pragma once

#include <string>
#include <vector>

#include "note_event.h"

namespace synth {

// Everything needed to render one clip.
struct ClipRecipe {
    std::string name;
    std::string label;  // catalog label: "bgm" or "se"
    std::string file;   // path under the generated content root
    bool loop = false;  // a loop is rendered circularly, so its end runs into its start
    double length = 0;  // seconds; 0: up to the end of the last note's release
    float peakDb = -3;  // the loudest sample, in dBFS
    std::vector<NoteEvent> notes;
};

}  // namespace synth
