#include "platform/audio/audio_clip.h"

namespace sb {

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels < 1 ? 1 : channels),
      sampleRate_(sampleRate < 1 ? 1 : sampleRate),
      samples_(std::move(samples)) {}

std::size_t AudioClip::frames() const {
    return samples_.size() / static_cast<std::size_t>(channels_);
}

double AudioClip::length() const {
    return static_cast<double>(frames()) / sampleRate_;
}

}  // namespace sb
