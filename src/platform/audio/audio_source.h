#pragma once

#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace sb {

// A player of clips on an object: one clip of its own (Play, optionally looping) and any number
// of one-shots, all at the source's volume and mute.
class AudioSource : public Component {
  public:
    const ClipRef& clip() const { return clip_; }
    void set_clip(ClipRef c) { clip_ = std::move(c); }
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool p) { playOnAwake_ = p; }
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool m);

    // Plays the source's clip from its start, replacing what Play started before.
    void Play();
    // Plays `c` once on top of whatever runs; the source's clip is untouched.
    void PlayOneShot(const ClipRef& c, float volumeScale = 1.0f);
    void Stop();
    // The clip or any one-shot is still running (muted sound still runs).
    bool isPlaying() const;
    // Seconds into the clip that Play started; 0 when it is not playing.
    double time() const;

    // Listener volume or backend changed: re-apply the gains.
    void RefreshGain();

    void Configure(const Settings& s) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float Gain(float scale) const;
    ClipRef clip_;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float volume_ = 1;
    bool mute_ = false;
    AudioBackend::VoiceId voice_ = AudioBackend::kNoVoice;
    std::vector<std::pair<AudioBackend::VoiceId, float>> oneShots_;
};

}  // namespace sb
