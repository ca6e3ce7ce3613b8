#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/fixture_components.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "runner/runner.h"

namespace game::test {

// Plays a fixture scene headless as a player would and reads its trace back. The folder is
// removed afterwards unless SKYBAT_KEEP_RUNS is set (to look at the screenshots).
class FixtureRun : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("skybat_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        if (!std::getenv("SKYBAT_KEEP_RUNS")) std::filesystem::remove_all(dir);
    }

    // Runs `scene` for `frames` with the script and the advertisement outcome; false when the
    // run or its script failed.
    bool Play(const std::string& scene, const std::string& script, int frames,
              const std::string& ads = "", std::vector<std::pair<int, std::string>> shots = {}) {
        std::ofstream(dir / "in.txt") << script;
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.scene = scene;
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = (dir / "data").string();
        o.input = (dir / "in.txt").string();
        o.trace = (dir / "trace.jsonl").string();
        if (!ads.empty()) o.ads = ads;
        for (auto& [frame, file] : shots) o.screenshots.push_back({frame, (dir / file).string()});
        const int rc = sb::Run(o, [] { game::RegisterFixtureComponents(); });
        trace.clear();
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            trace.push_back(nlohmann::json::parse(line));
        return rc == 0;
    }

    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : trace)
            if (j["event"] == name) out.push_back(j);
        return out;
    }

    std::filesystem::path dir;
    std::vector<nlohmann::json> trace;
};

}  // namespace game::test
