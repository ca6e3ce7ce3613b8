#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sb {

// Decoded 16-bit PCM with the name it is addressed by. Immutable once built, so worker threads
// may create clips and the main thread may play them.
class AudioClip {
  public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    // Sample frames (one sample per channel).
    std::size_t frames() const;
    double length() const;

    // Data the playing backend derives from the samples (converted to the device format).
    std::shared_ptr<void> backendData;

  private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

using ClipRef = std::shared_ptr<AudioClip>;

}  // namespace sb
