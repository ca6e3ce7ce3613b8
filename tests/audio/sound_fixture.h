#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/wav_codec.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"

// The sound manager over a scratch content root holding a handful of the game's clips.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::audio::Shutdown();
        sb::audio::Init(true);
        root_ = std::filesystem::temp_directory_path() /
                ("skybat_sound_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        sb::paths::SetAssetRoots({root_.string()});
        sb::Assets::Reset();
        sb::World::NewEmptyScene("Title");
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

    void Write(const std::string& rel, const std::string& bytes) {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string Tone(double seconds) {
        sb::WavCodec::Pcm pcm;
        pcm.samples.assign(static_cast<std::size_t>(std::lround(seconds * 44100)), 1000);
        return sb::WavCodec::Encode(pcm);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }
    // A manager whose two clip groups have arrived.
    game::SoundManager* NewManager(const std::string& name = "SoundManager") {
        auto* m = sb::World::CreateObject(name)->AddComponent<game::SoundManager>();
        Frames(sb::Assets::kLatencyFrames);
        return m;
    }

    std::filesystem::path root_;
};
