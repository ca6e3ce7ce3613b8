#pragma once

#include <map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace sb {

// Plays nothing, but keeps every voice playing for exactly its clip's length in frame time, so
// headless runs and tests see the same playing state as a real device.
class SilentAudioBackend final : public AudioBackend {
  public:
    VoiceId Play(const ClipRef& clip, bool loop, float gain) override;
    void Stop(VoiceId v) override;
    void SetGain(VoiceId v, float gain) override;
    bool IsPlaying(VoiceId v) const override;
    double Position(VoiceId v) const override;
    void Advance(double seconds) override;
    bool silent() const override { return true; }

    float Gain(VoiceId v) const;
    // Gains of the running voices, oldest first.
    std::vector<float> Gains() const;
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

  private:
    struct Voice {
        double length = 0;
        double position = 0;
        bool loop = false;
        float gain = 1;
    };
    std::map<VoiceId, Voice> voices_;
};

}  // namespace sb
