#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/clip_stream.h"

namespace sb {

// The data chunk of a RIFF WAVE file read a block at a time, 8-bit samples widened as
// WavCodec::Decode widens them.
class WavStream final : public ClipStream {
  public:
    // `dataAt`, `frames`, `channels` and `bits` as WavCodec::ReadLayout found them.
    WavStream(const std::string& path, std::size_t dataAt, std::size_t frames, int channels,
              int bits);
    bool ok() const { return ok_; }
    std::size_t Read(std::int16_t* out, std::size_t frames) override;
    bool Rewind() override;

  private:
    std::ifstream in_;
    std::size_t dataAt_, frames_, done_ = 0;
    int channels_, bits_;
    bool ok_ = false;
    std::vector<unsigned char> bytes_;
};

}  // namespace sb
