#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/fixture_components.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "runner/runner.h"
#include "state/game_manager.h"

namespace game::test {

// A headless run of a fixture scene as a player plays it: a script of taps, its trace read back.
class FixtureRun : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("skybat_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string assets;  // a content folder in front of the built-in one, when set

    // Runs `scene` with `script` on the test's data folder; the trace lands in `trace`.
    int Play(const std::string& scene, const std::string& script, int frames,
             const std::string& clock = "2026-12-26T09:00:00", const std::string& ads = "",
             std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        std::ofstream(dir / "in.txt") << script;
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.scene = scene;
        o.clock = clock;
        o.ads = ads;
        o.dataDir = (data.empty() ? dir / "data" : data).string();
        o.assets = assets;
        o.input = (dir / "in.txt").string();
        o.trace = (dir / "trace.jsonl").string();
        for (auto& [frame, name] : shots) o.screenshots.emplace_back(frame, (dir / name).string());
        const int rc = sb::Run(o, [] { RegisterFixtureComponents(); });
        trace.clear();
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            trace.push_back(nlohmann::json::parse(line));
        return rc;
    }
    // Every "pref" write of `key`, in order.
    std::vector<nlohmann::json> Writes(const std::string& key) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : trace)
            if (j["event"] == "pref" && j["key"] == key) out.push_back(j["value"]);
        return out;
    }
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : trace)
            if (j["event"] == event) out.push_back(j);
        return out;
    }
    void ExpectNoErrors() const {
        for (const auto& j : Events("error")) ADD_FAILURE() << j.dump();
    }

    // The master tables as the game reads them (before a run, which resets the engine).
    static std::unique_ptr<GameManager> Tables() {
        sb::Engine::Reset();
        sb::Prefs::OpenInMemory();
        GameManager::SetTextSource([](const std::string& address, auto done) {
            std::string text;
            bool ok = sb::paths::ReadText(address, text);
            done(ok, text);
        });
        auto gm = std::make_unique<GameManager>();
        gm->LoadMasterData();
        GameManager::SetTextSource(nullptr);
        return gm;
    }

    std::filesystem::path dir;
    std::filesystem::path data;  // the run's data folder; empty: dir/data
    std::vector<nlohmann::json> trace;
};

}  // namespace game::test
