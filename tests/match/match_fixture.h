#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/headless_run.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system_info.h"
#include "runner/runner.h"

namespace game::test {

// The program run in this process on the shipped match scene, headless, with a trace and its
// own data folder, as a player would start a stage from the saved state.
class MatchRunTest : public HeadlessRun {
  protected:
    MatchRunTest() : HeadlessRun("match", "en_US") {}

    Trace Run(int frames, const std::string& script = "", const std::string& ads = "",
              const std::vector<std::pair<std::int64_t, std::string>>& shots = {},  // paths
              const std::string& traceName = "trace.jsonl") {
        sb::RunOptions o = Options(frames, script);
        o.scene = scene;
        o.clock = kRunClock;
        o.trace = (dir / traceName).string();
        o.ads = ads;
        o.width = 270;
        o.height = 480;
        o.screenshots = shots;
        EXPECT_EQ(Play(o), 0);
        return trace;
    }

    // The lines of an event whose fields include `fields`.
    static Trace All(const Trace& t, const std::string& event, const nlohmann::json& fields = {}) {
        return Lines(t, event, fields);
    }

    std::string scene = "GameScene";  // "TitleScene" starts as a fresh launch does
};

}  // namespace game::test
