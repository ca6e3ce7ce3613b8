/*
 * Plays clips through the current audio backend and remembers the voice ids it gets back. One id
 * belongs to Play, and a list pairs each one-shot with its own scale, so that a change of volume,
 * mute or listener volume can recompute the gain of each voice. Disabling or destroying the
 * component stops them all.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/settings.h"

namespace sb {

float AudioSource::Gain(float scale) const {
    // At volume 0.5, scale 1.5 and listener volume 1 this gives 0.75.
    return mute_ ? 0.0f : volume_ * scale * AudioListener::volume();
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    RefreshGain();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    RefreshGain();
}

void AudioSource::RefreshGain() {
    AudioBackend& b = audio::Backend();
    if (voice_ != AudioBackend::kNoVoice) b.SetGain(voice_, Gain(1));
    for (auto& [v, scale] : oneShots_) b.SetGain(v, Gain(scale));
}

void AudioSource::Play() {
    AudioBackend& b = audio::Backend();
    // Stopped before its id is overwritten, or the old voice could no longer be reached. This
    // happens even when no clip is set.
    if (voice_ != AudioBackend::kNoVoice) b.Stop(voice_);
    voice_ = clip_ ? b.Play(clip_, loop_, Gain(1)) : AudioBackend::kNoVoice;
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c) return;
    AudioBackend& b = audio::Backend();
    // Finished one-shots are dropped here, so the list does not grow with each sound played.
    std::erase_if(oneShots_, [&](const auto& o) { return !b.IsPlaying(o.first); });
    float scale = std::max(volumeScale, 0.0f);
    // A refused clip gives no voice and is not listed.
    if (auto v = b.Play(c, false, Gain(scale)); v != AudioBackend::kNoVoice)
        oneShots_.emplace_back(v, scale);
}

void AudioSource::Stop() {
    AudioBackend& b = audio::Backend();
    if (voice_ != AudioBackend::kNoVoice) b.Stop(voice_);
    voice_ = AudioBackend::kNoVoice;
    for (auto& o : oneShots_) b.Stop(o.first);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioBackend& b = audio::Backend();
    if (voice_ != AudioBackend::kNoVoice && b.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const auto& o) { return b.IsPlaying(o.first); });
}

double AudioSource::time() const {
    // One-shots do not count towards the time.
    return voice_ == AudioBackend::kNoVoice ? 0.0 : audio::Backend().Position(voice_);
}

void AudioSource::Configure(const Settings& s) {
    // Each setting falls back to the current value, so an omitted key changes nothing.
    loop_ = s.Bool("loop", loop_);
    playOnAwake_ = s.Bool("playOnAwake", playOnAwake_);
    volume_ = std::clamp(s.Float("volume", volume_), 0.0f, 1.0f);
    mute_ = s.Bool("mute", mute_);
}

void AudioSource::OnEnable() {
    // Applies at each enable, not just the first, and starts the clip from its beginning.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace sb
