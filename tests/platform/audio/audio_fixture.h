/*
 * Gives audio tests a common start and ready-made inputs: the listener volume goes back to 1
 * before each test, and the helpers build clips, encoded WAV bytes and lists of lines read from
 * the scratch root.
 */
#pragma once

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/scratch_audio_test.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/audio/wav_codec.h"

// A fresh engine on the silent backend, with a scratch content root the test fills.
class AudioTest : public ScratchAudioTest {
  protected:
    AudioTest() : ScratchAudioTest("skybat_audio_", "Test") {}
    void SetUp() override {
        ScratchAudioTest::SetUp();
        sb::AudioListener::SetVolume(1);
    }

    // The reference form of dynamic_cast throws std::bad_cast when another backend is installed,
    // so a wrong set-up stops the test here.
    sb::SilentAudioBackend& Silent() {
        return dynamic_cast<sb::SilentAudioBackend&>(sb::audio::Backend());
    }
    // A mono 44.1 kHz tone of `seconds`.
    static std::string Tone(double seconds) {
        sb::WavCodec::Pcm pcm;
        pcm.samples.resize(static_cast<std::size_t>(std::lround(seconds * 44100)));
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] =
                static_cast<std::int16_t>(8000 * std::sin(0.05 * static_cast<double>(i)));
        return sb::WavCodec::Encode(pcm);
    }
    // Samples hold a constant 100, as tests look at length and gain. 0.25 s gives 11025 frames, 0
    // s an empty clip.
    static sb::ClipRef Clip(const std::string& name, double seconds) {
        return std::make_shared<sb::AudioClip>(
            name, 1, 44100,
            std::vector<std::int16_t>(static_cast<std::size_t>(std::lround(seconds * 44100)), 100));
    }
    // A file that cannot be opened gives an empty list, just as an empty file does.
    std::vector<std::string> ReadLines(const std::string& rel) {
        std::ifstream f(root_ / rel);
        std::vector<std::string> out;
        for (std::string l; std::getline(f, l);) out.push_back(l);
        return out;
    }
};
