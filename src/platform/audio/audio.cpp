#include "platform/audio/audio.h"

#include <memory>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_audio_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/scene/registry.h"
#include "platform/time/time.h"

namespace sb::audio {
namespace {

// Moves voices on by unscaled time at the start of each frame: sound goes on while the game's
// time scale is 0, and stops with the application in the background.
class AudioFrame final : public FrameSystem {
  public:
    void PollInput() override;
    bool paused = false;
};

struct State {
    std::unique_ptr<AudioBackend> backend;
    AudioFrame frame;
};
State& S() {
    static State s;
    return s;
}

void AudioFrame::PollInput() {
    AudioBackend& b = Backend();
    if (bool p = systems::ApplicationPaused(); p != paused) {
        paused = p;
        b.SetPaused(p);
    }
    b.Advance(Time::unscaledDeltaTime());
}

}  // namespace

bool Init(bool silent) {
    auto& s = S();
    if (!s.backend || s.backend->silent() != silent) {
        s.backend.reset();
        if (!silent) {
            auto mixer = std::make_unique<MixerAudioBackend>();
            // Open says why when it fails.
            if (mixer->Open()) s.backend = std::move(mixer);
        }
        if (!s.backend) s.backend = std::make_unique<SilentAudioBackend>();
    }
    s.frame.paused = systems::ApplicationPaused();
    systems::Add(&s.frame);
    RegisterComponents();
    return !s.backend->silent();
}

void Shutdown() {
    auto& s = S();
    systems::Remove(&s.frame);
    s.backend.reset();
}

AudioBackend& Backend() {
    auto& s = S();
    if (!s.backend) s.backend = std::make_unique<SilentAudioBackend>();
    return *s.backend;
}

bool Silent() {
    return Backend().silent();
}

void RegisterComponents() {
    registry::List list("platform/audio");
    list.Add<AudioSource>();
    list.Add<AudioListener>();
}

}  // namespace sb::audio
