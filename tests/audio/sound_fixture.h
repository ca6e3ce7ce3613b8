#pragma once

#include <cmath>
#include <string>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "common/scratch_audio_test.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/wav_codec.h"
#include "platform/time/time.h"

// The sound manager over a scratch content root holding a handful of the game's clips.
class SoundTest : public ScratchAudioTest {
  protected:
    SoundTest() : ScratchAudioTest("skybat_sound_", "Title") {}

    static std::string Tone(double seconds) {
        sb::WavCodec::Pcm pcm;
        pcm.samples.assign(static_cast<std::size_t>(std::lround(seconds * 44100)), 1000);
        return sb::WavCodec::Encode(pcm);
    }
    // A manager whose two clip groups have arrived.
    game::SoundManager* NewManager(const std::string& name = "SoundManager") {
        auto* m = sb::World::CreateObject(name)->AddComponent<game::SoundManager>();
        Frames(sb::Assets::kLatencyFrames);
        return m;
    }
};
