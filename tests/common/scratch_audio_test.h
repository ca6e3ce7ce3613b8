/*
 * Gives a test an engine whose only asset root is an empty temporary folder, so the content it
 * finds is what it put there with Write. A derived fixture passes the folder's prefix and the name
 * of the empty scene to start in. Engine, audio, asset roots and log quietness are shared by the
 * whole process, which is why TearDown resets each of them for the tests that follow.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/scene/world.h"

// A fresh engine on the silent audio backend, with a scratch content root the test fills and
// the game's content roots put back afterwards.
class ScratchAudioTest : public ::testing::Test {
  protected:
    ScratchAudioTest(std::string rootPrefix, std::string sceneName)
        : prefix_(std::move(rootPrefix)), scene_(std::move(sceneName)) {}

    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::audio::Shutdown();
        sb::audio::Init(true);
        root_ = std::filesystem::temp_directory_path() /
                (prefix_ + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        sb::paths::SetAssetRoots({root_.string()});
        // Must follow the change of roots: the catalog is read once from the roots of its first
        // use.
        sb::Assets::Reset();
        sb::World::NewEmptyScene(scene_);
    }
    void TearDown() override {
        // Closed before the folder is removed, in case the test was tracing into it.
        sb::trace::Close();
        sb::Engine::Reset();
        sb::Assets::Reset();
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::audio::Shutdown();
        sb::log::SetQuiet(false);
        std::filesystem::remove_all(root_);
    }

    // Creates missing parent folders, so rel may be nested, and replaces a file already there.
    // Binary mode keeps the bytes exactly as given.
    void Write(const std::string& rel, const std::string& bytes) {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static void Frames(int n) {
        // Each frame advances the engine by a sixtieth of a second, so 90 frames stand for 1.5
        // seconds.
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }

    std::filesystem::path root_;

  private:
    std::string prefix_, scene_;
};
