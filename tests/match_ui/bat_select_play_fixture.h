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
#include "common/headless_run.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "runner/runner.h"

namespace game::test {

// A fixture scene played as a player would: the program's own runner with a script, the
// advertisement outcome forced, and the trace read back.
class PlayTest : public HeadlessRun {
  protected:
    PlayTest() : HeadlessRun("match_ui") {}

    // Runs `scene` for `frames` with `script`; returns the exit status.
    int Play(const std::string& scene, const std::string& script, int frames,
             const std::string& ads = "",
             std::vector<std::pair<long long, std::string>> shots = {}) {
        sb::RunOptions o = Options(frames, script);
        o.scene = scene;
        o.clock = kRunClock;
        o.ads = ads;
        for (auto& [f, name] : shots) o.screenshots.push_back({f, (dir / name).string()});
        return HeadlessRun::Play(o, [] { game::RegisterFixtureComponents(); });
    }
    // Trace lines of `event` whose fields include `fields`.
    std::vector<nlohmann::json> Lines(
        const std::string& event, const nlohmann::json& fields = nlohmann::json::object()) const {
        return HeadlessRun::Lines(trace, event, fields);
    }
    std::vector<std::string> Actions(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& j : Lines(event)) out.push_back(j["action"].get<std::string>());
        return out;
    }
};

}  // namespace game::test
