#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/fixture_components.h"
#include "common/headless_run.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "runner/runner.h"
#include "state/game_manager.h"

namespace game::test {

// A headless run of a fixture scene as a player plays it: a script of taps, its trace read back.
class FixtureRun : public HeadlessRun {
  protected:
    FixtureRun() : HeadlessRun("home") {}

    std::string assets;  // a content folder in front of the built-in one, when set

    // Runs `scene` with `script` on the test's data folder; the trace lands in `trace`.
    int Play(const std::string& scene, const std::string& script, int frames,
             const std::string& clock = kRunClock, const std::string& ads = "",
             std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        sb::RunOptions o = Options(frames, script);
        o.scene = scene;
        o.clock = clock;
        o.ads = ads;
        if (!data.empty()) o.dataDir = data.string();
        o.assets = assets;
        for (auto& [frame, name] : shots) o.screenshots.emplace_back(frame, (dir / name).string());
        return HeadlessRun::Play(o, [] { RegisterFixtureComponents(); });
    }
    // Every "pref" write of `key`, in order.
    std::vector<nlohmann::json> Writes(const std::string& key) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : Lines(trace, "pref", {{"key", key}})) out.push_back(j["value"]);
        return out;
    }
    std::vector<nlohmann::json> Events(const std::string& event) const {
        return Lines(trace, event);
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

    std::filesystem::path data;  // the run's data folder; empty: dir/data
};

}  // namespace game::test
