/*
 * Keeps a table of voices whose positions are moved by Advance alone, so playback follows the time
 * the caller passes in. Play adds an entry, Stop or the end of an unlooped clip removes it, and
 * being in the table is what counts as playing.
 */
#include "platform/audio/silent_audio_backend.h"

#include <cmath>

namespace sb {

AudioBackend::VoiceId SilentAudioBackend::Play(const ClipRef& clip, bool loop, float gain) {
    // A null or empty clip gets kNoVoice and leaves no entry behind.
    if (!clip || clip->frames() == 0) return kNoVoice;
    VoiceId id = NextVoiceId();
    voices_[id] = Voice{clip->length(), 0.0, loop, gain};
    return id;
}

void SilentAudioBackend::Stop(VoiceId v) {
    voices_.erase(v);
}

void SilentAudioBackend::SetGain(VoiceId v, float gain) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.gain = gain;
}

bool SilentAudioBackend::IsPlaying(VoiceId v) const {
    return voices_.count(v) != 0;
}

double SilentAudioBackend::Position(VoiceId v) const {
    auto it = voices_.find(v);
    return it == voices_.end() ? 0.0 : it->second.position;
}

float SilentAudioBackend::Gain(VoiceId v) const {
    auto it = voices_.find(v);
    return it == voices_.end() ? 0.0f : it->second.gain;
}

std::vector<float> SilentAudioBackend::Gains() const {
    std::vector<float> g;
    for (const auto& [id, v] : voices_) g.push_back(v.gain);
    return g;
}

void SilentAudioBackend::Advance(double seconds) {
    if (seconds <= 0) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.position += seconds;
        if (v.position >= v.length) {
            if (!v.loop) {
                it = voices_.erase(it);
                continue;
            }
            // Keeps the overshoot across loops: length 2.0 at position 6.5 wraps to 0.5.
            v.position = std::fmod(v.position, v.length);
        }
        ++it;
    }
}

}  // namespace sb
