/*
 * Gives engine tests a known start and a way to see which hooks ran. SetUp resets the engine
 * before it sets the asset roots and opens an empty scene named Test; TearDown resets it again.
 * Frames steps the engine by a fixed sixtieth of a second, so Frames(60) is one second. Probe
 * writes tag:hook lines into a vector that a test can compare as a whole.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

// A fresh engine with the test content folder in front of the game's.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_TEST_DIR "/data", SKYBAT_ASSET_DIR});
        sb::clips::ClearCache();
        sb::World::NewEmptyScene("Test");
    }
    void TearDown() override {
        // Runs before j is destroyed, so a hook called during the reset still has a vector to
        // write to.
        sb::Engine::Reset();
        sb::clips::ClearCache();
        sb::log::SetQuiet(false);
    }
    std::vector<std::string> j;  // hook journal; outlives the objects that write to it

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }
};

// Records its hooks in a shared journal.
class Probe : public sb::Component {
  public:
    explicit Probe(std::vector<std::string>* j = nullptr, std::string t = "p")
        : journal(j), tag(std::move(t)) {}
    std::vector<std::string>* journal;
    std::string tag;
    void Log(const std::string& s) {
        if (journal) journal->push_back(tag + ":" + s);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};
