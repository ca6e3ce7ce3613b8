#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sb {

// Decoded 16-bit PCM with the name it is addressed by. Immutable once built, so worker threads
// may create clips and the main thread may play them.
class AudioClip {
  public:
    using Decoder = std::function<bool(std::vector<std::int16_t>& samples)>;

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    // A clip that keeps only its format and length: `decode` gives its samples whenever it is
    // played, so a long tune holds no memory while it is silent.
    AudioClip(std::string name, int channels, int sampleRate, std::size_t frames, Decoder decode);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Empty for a clip decoded on demand.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    bool onDemand() const { return static_cast<bool>(decode_); }
    // The kept samples, or freshly decoded ones (empty when that fails).
    std::vector<std::int16_t> DecodeSamples() const;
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
};

using ClipRef = std::shared_ptr<AudioClip>;

}  // namespace sb
