/*
 * Builds clips that either keep their samples or fetch them through a decoder, each constructor
 * delegating to the simpler one before it.
 */
#include "platform/audio/audio_clip.h"

namespace sb {

// Channels and rate are raised to at least 1 because both are divisors. frames_ is declared after
// channels_ and samples_, so it can use them: 10 samples in 2 channels give 5 frames.
AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels < 1 ? 1 : channels),
      sampleRate_(sampleRate < 1 ? 1 : sampleRate),
      samples_(std::move(samples)),
      frames_(samples_.size() / static_cast<std::size_t>(channels_)) {}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
                     Decoder decode)
    : AudioClip(std::move(name), channels, sampleRate, {}) {
    // Replaces the 0 that the delegated constructor counted from the empty samples.
    frames_ = frames;
    decode_ = std::move(decode);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
                     Decoder decode, StreamOpener open)
    : AudioClip(std::move(name), channels, sampleRate, frames, std::move(decode)) {
    open_ = std::move(open);
}

std::size_t AudioClip::frames() const {
    return frames_;
}

std::vector<std::int16_t> AudioClip::DecodeSamples() const {
    if (!decode_) return samples_;
    std::vector<std::int16_t> s;
    // Drops whatever a failed decoder had already written.
    if (!decode_(s)) s.clear();
    return s;
}

double AudioClip::length() const {
    return static_cast<double>(frames()) / sampleRate_;
}

}  // namespace sb
