#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/audio/wav_codec.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"
#include "platform/scene/world.h"

// A fresh engine on the silent backend, with a scratch content root the test fills.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::audio::Shutdown();
        sb::audio::Init(true);
        sb::AudioListener::SetVolume(1);
        root_ = std::filesystem::temp_directory_path() /
                ("skybat_audio_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        sb::paths::SetAssetRoots({root_.string()});
        sb::Assets::Reset();
        sb::World::NewEmptyScene("Test");
    }
    void TearDown() override {
        sb::trace::Close();
        sb::Engine::Reset();
        sb::Assets::Reset();
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::audio::Shutdown();
        sb::log::SetQuiet(false);
        std::filesystem::remove_all(root_);
    }

    sb::SilentAudioBackend& Silent() {
        return dynamic_cast<sb::SilentAudioBackend&>(sb::audio::Backend());
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }
    void Write(const std::string& rel, const std::string& bytes) {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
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
    static sb::ClipRef Clip(const std::string& name, double seconds) {
        return std::make_shared<sb::AudioClip>(
            name, 1, 44100,
            std::vector<std::int16_t>(static_cast<std::size_t>(std::lround(seconds * 44100)), 100));
    }
    std::vector<std::string> ReadLines(const std::string& rel) {
        std::ifstream f(root_ / rel);
        std::vector<std::string> out;
        for (std::string l; std::getline(f, l);) out.push_back(l);
        return out;
    }

    std::filesystem::path root_;
};
