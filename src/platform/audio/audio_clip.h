#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip_stream.h"

namespace sb {

// Decoded 16-bit PCM with the name it is addressed by. Immutable once built, so worker threads
// may create clips and the main thread may play them.
class AudioClip {
  public:
    using Decoder = std::function<bool(std::vector<std::int16_t>& samples)>;
    // A new reader of the clip's samples from the start; null when they cannot be read.
    using StreamOpener = std::function<std::unique_ptr<ClipStream>()>;

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    // A clip that keeps only its format and length: `decode` gives its samples whenever it is
    // played, so a long tune holds no memory while it is silent.
    AudioClip(std::string name, int channels, int sampleRate, std::size_t frames, Decoder decode);
    // The same, also readable a block at a time while it plays (a tune streamed from its file).
    AudioClip(std::string name, int channels, int sampleRate, std::size_t frames, Decoder decode,
              StreamOpener open);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Empty for a clip decoded on demand.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    bool onDemand() const { return static_cast<bool>(decode_); }
    // The kept samples, or freshly decoded ones (empty when that fails).
    std::vector<std::int16_t> DecodeSamples() const;
    bool streams() const { return static_cast<bool>(open_); }
    std::unique_ptr<ClipStream> OpenStream() const { return open_ ? open_() : nullptr; }
    // Sample frames (one sample per channel).
    std::size_t frames() const;
    double length() const;

    // Data the playing backend derives from the kept samples (converted to the device format).
    std::shared_ptr<void> backendData;

  private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
    std::size_t frames_;
    Decoder decode_;
    StreamOpener open_;
};

using ClipRef = std::shared_ptr<AudioClip>;

}  // namespace sb
