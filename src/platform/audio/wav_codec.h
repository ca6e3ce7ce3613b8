#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// RIFF WAVE files of 16-bit PCM, the format of every clip the game ships. No SDL here: the
// build-time synthesiser writes with it too.
class WavCodec {
  public:
    struct Pcm {
        int channels = 1;
        int sampleRate = 44100;
        std::vector<std::int16_t> samples;  // interleaved
    };

    static std::string Encode(const Pcm& pcm);
    // False with a reason for anything but well-formed 16-bit PCM (8-bit PCM is widened).
    static bool Decode(std::string_view bytes, Pcm& out, std::string* error = nullptr);
    // The channels, rate and length (sample frames) of a file of `fileSize` bytes from its first
    // bytes `head`, which must reach its data chunk; `out.samples` stays empty.
    static bool ReadFormat(std::string_view head, std::size_t fileSize, Pcm& out,
                           std::size_t& frames, std::string* error = nullptr);
    // The same with where the samples start in the file and their size (8 or 16 bits), for
    // reading them a block at a time.
    static bool ReadLayout(std::string_view head, std::size_t fileSize, Pcm& out,
                           std::size_t& frames, std::size_t& dataAt, int& bits,
                           std::string* error = nullptr);
};

}  // namespace sb
