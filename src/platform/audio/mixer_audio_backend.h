#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace sb {

// SDL2_mixer: every voice on its own mixer channel, music included (a looping chunk loops
// sample-exact, so a seamless clip loops without a click). Music that can be read from its
// file streams through its channel instead of being held whole while it plays.
class MixerAudioBackend final : public AudioBackend {
  public:
    ~MixerAudioBackend() override;
    // False (and logged) when the device cannot be opened.
    bool Open();

    VoiceId Play(const ClipRef& clip, bool loop, float gain) override;
    void Stop(VoiceId v) override;
    void SetGain(VoiceId v, float gain) override;
    bool IsPlaying(VoiceId v) const override;
    double Position(VoiceId v) const override;
    void Prepare(AudioClip& clip) override;
    void Advance(double seconds) override;
    void SetPaused(bool paused) override;
    bool silent() const override { return false; }

  private:
    struct Voice {
        int channel = -1;
        double length = 0;
        std::uint64_t startTicks = 0;
        // The converted samples of a clip decoded on demand, or the stream of one read from
        // its file, while this voice plays them.
        std::shared_ptr<void> held;
        bool streamed = false;
    };
    int Channel(VoiceId v) const;
    // `samples` of `clip` in the device format, ready for a mixer channel; null on failure.
    std::shared_ptr<void> Convert(const AudioClip& clip,
                                  const std::vector<std::int16_t>& samples) const;
    // A reader of `clip` converting to the device format; null when it cannot stream.
    std::shared_ptr<void> OpenStream(const AudioClip& clip, bool loop) const;
    bool open_ = false;
    std::vector<unsigned char> silenceBytes_;
    void* silence_ = nullptr;  // Mix_Chunk looped under a streamed tune
    int freq_ = 0, channels_ = 0;
    unsigned short format_ = 0;
    std::vector<VoiceId> owner_;  // per mixer channel
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace sb
