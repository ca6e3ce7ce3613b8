#pragma once

#include <cstdint>
#include <vector>

#include "clip_recipe.h"

namespace synth {

// Renders recipes to 16-bit mono samples.
class Synth {
  public:
    explicit Synth(int sampleRate) : rate_(sampleRate) {}
    std::vector<std::int16_t> Render(const ClipRecipe& clip) const;
    // Length in samples the clip renders to.
    std::size_t Frames(const ClipRecipe& clip) const;

  private:
    void RenderNote(std::vector<float>& buf, const NoteEvent& n, bool wrap,
                    std::uint32_t seed) const;
    int rate_;
};

}  // namespace synth
