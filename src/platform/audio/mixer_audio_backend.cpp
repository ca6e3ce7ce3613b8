#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace sb {
namespace {

constexpr int kMixChannels = 32;

// A clip converted to the device format, owned by the clip.
struct Prepared {
    int freq = 0, channels = 0;
    unsigned short format = 0;
    std::vector<Uint8> buf;
    Mix_Chunk* chunk = nullptr;
    ~Prepared() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// A tune read from its file while it plays: the channel loops a short silence and the effect
// below puts the tune's next samples, converted to the device format, in its place. Only the
// sound device's thread touches it between Play and the channel's halt.
struct Streamed {
    std::unique_ptr<ClipStream> src;
    SDL_AudioStream* conv = nullptr;
    int channels = 1;
    bool loop = false;
    bool drained = false;  // the source is read to its end and flushed
    std::atomic<bool> ended{false};
    std::vector<std::int16_t> block;
    ~Streamed() {
        if (conv) SDL_FreeAudioStream(conv);
    }
};

constexpr std::size_t kStreamFrames = 2048;  // read from the file at a time

void FillFromStream(int, void* stream, int len, void* udata) {
    auto* s = static_cast<Streamed*>(udata);
    auto* out = static_cast<Uint8*>(stream);
    int got = 0;
    bool rewound = false;  // a loop of nothing must not spin
    while (got < len) {
        int n = SDL_AudioStreamGet(s->conv, out + got, len - got);
        if (n < 0) break;
        got += n;
        if (got >= len || (n == 0 && s->drained)) break;
        if (n > 0) continue;
        std::size_t frames = s->src->Read(s->block.data(), kStreamFrames);
        if (frames > 0) {
            rewound = false;
            SDL_AudioStreamPut(s->conv, s->block.data(),
                               static_cast<int>(frames * s->channels * sizeof(std::int16_t)));
        } else if (s->loop && !rewound && s->src->Rewind()) {
            rewound = true;
        } else {
            SDL_AudioStreamFlush(s->conv);
            s->drained = true;
        }
    }
    if (got < len) std::memset(out + got, 0, static_cast<std::size_t>(len - got));
    if (s->drained && SDL_AudioStreamAvailable(s->conv) == 0) s->ended = true;
}

}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    voices_.clear();  // the chunks some of them hold go before the device
    if (silence_) Mix_FreeChunk(static_cast<Mix_Chunk*>(silence_));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn(Str("sound: no sound system (", SDL_GetError(), "); the game plays silently"));
        return false;
    }
    // A machine without a sound card is normal; opening one anyway only makes the sound library
    // print its own errors.
    if (SDL_GetNumAudioDevices(0) == 0) {
        log::Info("sound: no sound device; the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warn(Str("sound: the sound device did not open (", Mix_GetError(),
                      "); the game plays silently"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq_, &fmt, &channels_);
    format_ = fmt;
    Mix_AllocateChannels(kMixChannels);
    owner_.assign(kMixChannels, kNoVoice);
    // The silence a streamed tune's channel loops (signed and float formats are silent at 0).
    bool zeroIsSilence = !(SDL_AUDIO_ISUNSIGNED(format_));
    if (zeroIsSilence) {
        silenceBytes_.assign(4096, 0);
        silence_ =
            Mix_QuickLoad_RAW(silenceBytes_.data(), static_cast<Uint32>(silenceBytes_.size()));
    }
    open_ = true;
    return true;
}

std::shared_ptr<void> MixerAudioBackend::OpenStream(const AudioClip& clip, bool loop) const {
    if (!silence_ || !clip.streams()) return nullptr;
    auto s = std::make_shared<Streamed>();
    s->src = clip.OpenStream();
    if (!s->src) return nullptr;
    s->conv = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                                 clip.sampleRate(), format_, static_cast<Uint8>(channels_), freq_);
    if (!s->conv) return nullptr;
    s->channels = clip.channels();
    s->loop = loop;
    s->block.resize(kStreamFrames * static_cast<std::size_t>(clip.channels()));
    return s;
}

std::shared_ptr<void> MixerAudioBackend::Convert(const AudioClip& clip,
                                                 const std::vector<std::int16_t>& s) const {
    auto p = std::make_shared<Prepared>();
    p->freq = freq_;
    p->channels = channels_;
    p->format = format_;
    SDL_AudioCVT cvt;
    const int srcBytes = static_cast<int>(s.size() * sizeof(std::int16_t));
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                          clip.sampleRate(), format_, static_cast<Uint8>(channels_), freq_) < 0) {
        log::Error(Str("audio: cannot convert clip ", clip.name(), ": ", SDL_GetError()));
        return nullptr;
    }
    cvt.len = srcBytes;
    p->buf.resize(static_cast<std::size_t>(srcBytes) * static_cast<std::size_t>(cvt.len_mult));
    if (srcBytes > 0) std::memcpy(p->buf.data(), s.data(), static_cast<std::size_t>(srcBytes));
    if (cvt.needed) {
        cvt.buf = p->buf.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            log::Error(Str("audio: cannot convert clip ", clip.name(), ": ", SDL_GetError()));
            return nullptr;
        }
        p->buf.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    if (p->buf.empty()) return nullptr;
    p->chunk = Mix_QuickLoad_RAW(p->buf.data(), static_cast<Uint32>(p->buf.size()));
    if (!p->chunk) return nullptr;
    return p;
}

void MixerAudioBackend::Prepare(AudioClip& clip) {
    // A clip decoded on demand is converted when it plays, and the result dropped when it stops.
    if (!open_ || clip.onDemand()) return;
    if (auto* p = static_cast<Prepared*>(clip.backendData.get());
        p && p->freq == freq_ && p->channels == channels_ && p->format == format_)
        return;
    if (auto p = Convert(clip, clip.samples())) clip.backendData = std::move(p);
}

AudioBackend::VoiceId MixerAudioBackend::Play(const ClipRef& clip, bool loop, float gain) {
    if (!open_ || !clip || clip->frames() == 0) return kNoVoice;
    std::shared_ptr<void> held;
    int ch = -1;
    bool streamed = false;
    if (clip->onDemand() && (held = OpenStream(*clip, loop))) {
        // The effect is on the channel before it starts, so its first samples are the tune's.
        ch = Mix_GroupAvailable(-1);
        if (ch < 0 || ch >= static_cast<int>(owner_.size())) return kNoVoice;
        if (!Mix_RegisterEffect(ch, FillFromStream, nullptr, held.get())) return kNoVoice;
        if (Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(silence_), -1) != ch) {
            Mix_UnregisterAllEffects(ch);
            return kNoVoice;
        }
        streamed = true;
    } else {
        if (clip->onDemand())
            held = Convert(*clip, clip->DecodeSamples());
        else
            Prepare(*clip);
        auto* p = static_cast<Prepared*>(held ? held.get() : clip->backendData.get());
        if (!p || !p->chunk) return kNoVoice;
        ch = Mix_PlayChannel(-1, p->chunk, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(owner_.size())) return kNoVoice;
    VoiceId id = NextVoiceId();
    if (owner_[static_cast<std::size_t>(ch)] != kNoVoice)
        voices_.erase(owner_[static_cast<std::size_t>(ch)]);
    owner_[static_cast<std::size_t>(ch)] = id;
    voices_[id] = Voice{ch, clip->length(), SDL_GetTicks64(), std::move(held), streamed};
    Mix_Volume(
        ch, static_cast<int>(std::lround(std::fmin(std::fmax(gain, 0.0f), 1.0f) * MIX_MAX_VOLUME)));
    return id;
}

int MixerAudioBackend::Channel(VoiceId v) const {
    auto it = voices_.find(v);
    if (it == voices_.end()) return -1;
    int ch = it->second.channel;
    if (owner_[static_cast<std::size_t>(ch)] != v || !Mix_Playing(ch)) return -1;
    return ch;
}

void MixerAudioBackend::Stop(VoiceId v) {
    if (int ch = Channel(v); ch >= 0) Mix_HaltChannel(ch);
    voices_.erase(v);
}

void MixerAudioBackend::SetGain(VoiceId v, float gain) {
    if (int ch = Channel(v); ch >= 0)
        Mix_Volume(ch, static_cast<int>(
                           std::lround(std::fmin(std::fmax(gain, 0.0f), 1.0f) * MIX_MAX_VOLUME)));
}

bool MixerAudioBackend::IsPlaying(VoiceId v) const {
    return Channel(v) >= 0;
}

double MixerAudioBackend::Position(VoiceId v) const {
    if (Channel(v) < 0) return 0;
    const Voice& voice = voices_.at(v);
    double t = static_cast<double>(SDL_GetTicks64() - voice.startTicks) / 1000.0;
    return voice.length > 0 ? std::fmod(t, voice.length) : 0;
}

void MixerAudioBackend::Advance(double) {
    for (auto& [id, v] : voices_) {
        // A streamed tune that played to its end stops its channel's silence.
        if (v.streamed && v.held && static_cast<Streamed*>(v.held.get())->ended &&
            owner_[static_cast<std::size_t>(v.channel)] == id)
            Mix_HaltChannel(v.channel);
        // Samples decoded for a voice that has ended go at once, not when its channel is
        // reused (a halted channel has dropped its effect, so its stream can go too).
        if (v.held && !Mix_Playing(v.channel)) v.held.reset();
    }
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace sb
