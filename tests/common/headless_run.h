#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "runner/runner.h"

namespace game::test {

using Trace = std::vector<nlohmann::json>;

// The local time the runs start at unless a test needs the real clock.
inline constexpr const char* kRunClock = "2026-12-26T09:00:00";

// The program run in this process, headless, as a player plays it: saved keys left by earlier
// play, an input script, and the trace read back. Each test has its own scratch folder, the
// run's data folder inside it; a failed test, or SKYBAT_KEEP_RUNS set, keeps it for a look.
class HeadlessRun : public ::testing::Test {
  protected:
    // `tag` names the scratch folder; a `locale` given is the device's for the whole test.
    explicit HeadlessRun(std::string tag, std::string locale = "");
    void SetUp() override;
    void TearDown() override;

    // Saved keys as earlier play would have left them, in the data folder.
    void Save(const std::vector<std::pair<std::string, int>>& ints,
              const std::vector<std::pair<std::string, std::string>>& texts = {}) const;
    // A saved key after the run; `def` when it is missing.
    int SavedInt(const std::string& key, int def = -1) const;
    std::string SavedString(const std::string& key) const;

    // A headless run of `frames` frames on the data folder, its trace in the scratch folder and
    // `script` as its input.
    sb::RunOptions Options(std::int64_t frames, const std::string& script = "") const;
    // Runs the program with `o`; the exit status, and the trace in `trace`.
    int Play(const sb::RunOptions& o, const std::function<void()>& registerExtra = {});

    // The lines of `event` whose fields include `fields`, in order.
    static Trace Lines(const Trace& t, const std::string& event,
                       const nlohmann::json& fields = nlohmann::json::object());
    // The frame of the first of them; -1 when none.
    static int FrameOf(const Trace& t, const std::string& event,
                       const nlohmann::json& fields = nlohmann::json::object());
    static int Count(const Trace& t, const std::string& event,
                     const nlohmann::json& fields = nlohmann::json::object());
    // Every "error" line of the last run fails the test.
    void ExpectNoErrors() const;

    std::filesystem::path dir;
    Trace trace;

  private:
    std::string tag_, locale_;
};

}  // namespace game::test
