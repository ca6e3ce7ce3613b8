#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/fixture_components.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "runner/runner.h"

namespace game::test {

// A fixture scene played as a player would: the program's own runner with a script, the
// advertisement outcome forced, and the trace read back.
class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
        dir = std::filesystem::temp_directory_path() /
              ("skybat_match_ui_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    }
    void TearDown() override {
        // A failed run, or SKYBAT_KEEP_RUNS set, keeps its trace and screenshots for a look.
        if (!HasFailure() && !std::getenv("SKYBAT_KEEP_RUNS")) std::filesystem::remove_all(dir);
        sb::log::SetQuiet(false);
    }

    // Runs `scene` for `frames` with `script`; returns the exit status.
    int Play(const std::string& scene, const std::string& script, int frames,
             const std::string& ads = "",
             std::vector<std::pair<long long, std::string>> shots = {}) {
        std::ofstream(dir / "in.txt") << script;
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.scene = scene;
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = (dir / "data").string();
        o.input = (dir / "in.txt").string();
        o.trace = (dir / "trace.jsonl").string();
        o.ads = ads;
        for (auto& [f, name] : shots) o.screenshots.push_back({f, (dir / name).string()});
        const int rc = sb::Run(o, [] { game::RegisterFixtureComponents(); });
        trace.clear();
        std::ifstream in(dir / "trace.jsonl");
        std::string line;
        while (std::getline(in, line)) trace.push_back(nlohmann::json::parse(line));
        return rc;
    }
    // Trace lines of `event` whose fields include `fields`.
    std::vector<nlohmann::json> Lines(
        const std::string& event, const nlohmann::json& fields = nlohmann::json::object()) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : trace) {
            if (j["event"] != event) continue;
            bool match = true;
            for (auto it = fields.begin(); it != fields.end(); ++it)
                if (!j.contains(it.key()) || j[it.key()] != it.value()) match = false;
            if (match) out.push_back(j);
        }
        return out;
    }
    std::vector<std::string> Actions(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& j : Lines(event)) out.push_back(j["action"].get<std::string>());
        return out;
    }
    void ExpectNoErrors() const {
        for (const auto& j : Lines("error")) ADD_FAILURE() << j.dump();
    }

    std::filesystem::path dir;
    std::vector<nlohmann::json> trace;
};

}  // namespace game::test
