/*
 * Reads the samples of a WAVE file from disk in blocks, converting them to 16 bits. The
 * constructor opens the file and seeks to the data through Rewind; Read then moves on until the
 * given frame count is used up.
 */
#include "platform/audio/wav_stream.h"

#include <algorithm>

namespace sb {

WavStream::WavStream(const std::string& path, std::size_t dataAt, std::size_t frames, int channels,
                     int bits)
    : in_(path, std::ios::binary),
      dataAt_(dataAt),
      frames_(frames),
      channels_(channels < 1 ? 1 : channels),
      bits_(bits == 8 ? 8 : 16) {
    ok_ = static_cast<bool>(in_) && Rewind();
}

bool WavStream::Rewind() {
    // A read that hit the end leaves failbit set, and seekg would then fail.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(dataAt_));
    done_ = 0;
    return static_cast<bool>(in_);
}

std::size_t WavStream::Read(std::int16_t* out, std::size_t frames) {
    // Stops at the end of the data, before any chunk that follows it.
    std::size_t n = std::min(frames, frames_ - done_);
    if (n == 0 || !in_) return 0;
    std::size_t samples = n * static_cast<std::size_t>(channels_);
    std::size_t width = static_cast<std::size_t>(bits_ / 8);
    bytes_.resize(samples * width);
    in_.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    // A file cut short yields its whole frames only.
    std::size_t got = static_cast<std::size_t>(in_.gcount()) / (width * channels_);
    samples = got * static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < samples; ++i) {
        if (bits_ == 16)
            out[i] = static_cast<std::int16_t>(bytes_[2 * i] | (bytes_[2 * i + 1] << 8));
        else
            out[i] = static_cast<std::int16_t>((static_cast<int>(bytes_[i]) - 128) * 256);
    }
    done_ += got;
    return got;
}

}  // namespace sb
