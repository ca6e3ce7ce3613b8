#pragma once

#include <atomic>
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace sb {

// Where voices are played. A voice is one play of one clip; its id is never reused, so a stale
// id simply reads as not playing.
class AudioBackend {
  public:
    using VoiceId = std::int64_t;
    static constexpr VoiceId kNoVoice = 0;

    virtual ~AudioBackend() = default;
    // kNoVoice when the clip cannot be played (empty, or no free channel).
    virtual VoiceId Play(const ClipRef& clip, bool loop, float gain) = 0;
    virtual void Stop(VoiceId v) = 0;
    virtual void SetGain(VoiceId v, float gain) = 0;
    virtual bool IsPlaying(VoiceId v) const = 0;
    // Seconds played so far (wraps for a looping voice); 0 when not playing.
    virtual double Position(VoiceId v) const = 0;
    // Prepares a clip for playing; safe on a worker thread.
    virtual void Prepare(AudioClip&) {}
    // Once a frame with the unscaled frame time (0 while the application is paused).
    virtual void Advance(double /*seconds*/) {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual bool silent() const = 0;

  protected:
    // Unique across backends, so a source that outlived a backend never matches a new voice.
    static VoiceId NextVoiceId() { return nextVoice_++; }

  private:
    static inline std::atomic<VoiceId> nextVoice_{1};
};

}  // namespace sb
