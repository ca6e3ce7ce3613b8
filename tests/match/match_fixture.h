#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system_info.h"
#include "runner/runner.h"

namespace game::test {

using Trace = std::vector<nlohmann::json>;

// The program run in this process on the shipped match scene, headless, with a trace and its
// own data folder, as a player would start a stage from the saved state.
class MatchRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        dir = std::filesystem::temp_directory_path() /
              ("skybat_match_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        sb::SystemInfo::SetLocaleOverride("en_US");
    }
    void TearDown() override {
        sb::SystemInfo::SetLocaleOverride("");
        std::filesystem::remove_all(dir);
        sb::log::SetQuiet(false);
    }

    // Saved keys as the home screens would have left them.
    void Save(const std::vector<std::pair<std::string, int>>& ints,
              const std::vector<std::pair<std::string, std::string>>& strings = {}) {
        sb::Prefs::Open((dir / "data").string());
        for (const auto& [k, v] : ints) sb::Prefs::SetInt(k, v);
        for (const auto& [k, v] : strings) sb::Prefs::SetString(k, v);
        sb::Prefs::Close();
    }
    int SavedInt(const std::string& key) {
        sb::Prefs::Open((dir / "data").string());
        int v = sb::Prefs::GetInt(key, -1);
        sb::Prefs::Close();
        return v;
    }
    std::string SavedString(const std::string& key) {
        sb::Prefs::Open((dir / "data").string());
        std::string v = sb::Prefs::GetString(key, "");
        sb::Prefs::Close();
        return v;
    }

    Trace Run(int frames, const std::string& script = "", const std::string& ads = "",
              const std::vector<std::pair<std::int64_t, std::string>>& shots = {},  // paths
              const std::string& traceName = "trace.jsonl") {
        sb::RunOptions o;
        o.headless = true;
        o.frames = frames;
        o.scene = "GameScene";
        o.clock = "2026-12-26T09:00:00";
        o.dataDir = (dir / "data").string();
        o.trace = (dir / traceName).string();
        o.ads = ads;
        o.width = 270;
        o.height = 480;
        for (const auto& [f, path] : shots) o.screenshots.push_back({f, path});
        if (!script.empty()) {
            o.input = (dir / "input.txt").string();
            std::ofstream(o.input) << script;
        }
        EXPECT_EQ(sb::Run(o), 0);
        Trace t;
        std::ifstream in(o.trace);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) t.push_back(nlohmann::json::parse(line));
        return t;
    }

    static bool Matches(const nlohmann::json& l, const std::string& event,
                        const nlohmann::json& fields) {
        if (l["event"] != event) return false;
        for (auto it = fields.begin(); fields.is_object() && it != fields.end(); ++it)
            if (!l.contains(it.key()) || l[it.key()] != it.value()) return false;
        return true;
    }
    // The lines of an event whose fields include `fields`.
    static Trace All(const Trace& t, const std::string& event, const nlohmann::json& fields = {}) {
        Trace out;
        for (const auto& l : t)
            if (Matches(l, event, fields)) out.push_back(l);
        return out;
    }
    static int FrameOf(const Trace& t, const std::string& event,
                       const nlohmann::json& fields = {}) {
        for (const auto& l : t)
            if (Matches(l, event, fields)) return l["frame"].get<int>();
        return -1;
    }

    std::filesystem::path dir;
};

}  // namespace game::test
