#pragma once

#include <cstddef>
#include <cstdint>

namespace sb {

// A clip's samples read in order from where they are kept (its file), so that a voice plays a
// long tune without holding it. Read and Rewind run on the sound device's thread.
class ClipStream {
  public:
    virtual ~ClipStream() = default;
    // Up to `frames` interleaved frames into `out`; 0 at the end (or on a read error).
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
    // Back to the first frame; false when the source cannot be read again.
    virtual bool Rewind() = 0;
};

}  // namespace sb
