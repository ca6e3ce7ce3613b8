/*
 * Runs the whole program inside the test process and reads back what it left on disk. SetUp makes
 * the scratch folder on which the other methods build their paths; Save seeds the preference store
 * in its data subfolder, Options points a run at that same subfolder, and Play executes the run
 * and loads its trace for Lines, FrameOf, Count and ExpectNoErrors. Each helper that touches the
 * store opens and closes it itself, so none of them leaves it open for the run that follows.
 */
#include "common/headless_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system_info.h"

namespace game::test {

namespace fs = std::filesystem;

HeadlessRun::HeadlessRun(std::string tag, std::string locale)
    : tag_(std::move(tag)), locale_(std::move(locale)) {}

void HeadlessRun::SetUp() {
    sb::log::SetQuiet(true);
    sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
    // The process id and the test name keep test processes running side by side out of each
    // other's folders: tag "home", process 412 and test "Opens/0" give skybat_home_412_Opens_0.
    // The slash had to go first, or it would have split the name into two path levels.
    dir = fs::temp_directory_path() /
          ("skybat_" + tag_ + "_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    if (!locale_.empty()) sb::SystemInfo::SetLocaleOverride(locale_);
}

void HeadlessRun::TearDown() {
    if (!locale_.empty()) sb::SystemInfo::SetLocaleOverride("");
    if (!HasFailure() && !std::getenv("SKYBAT_KEEP_RUNS")) fs::remove_all(dir);
    sb::log::SetQuiet(false);
}

void HeadlessRun::Save(const std::vector<std::pair<std::string, int>>& ints,
                       const std::vector<std::pair<std::string, std::string>>& texts) const {
    sb::Prefs::Open((dir / "data").string());
    for (const auto& [k, v] : ints) sb::Prefs::SetInt(k, v);
    for (const auto& [k, v] : texts) sb::Prefs::SetString(k, v);
    sb::Prefs::Close();
}

int HeadlessRun::SavedInt(const std::string& key, int def) const {
    sb::Prefs::Open((dir / "data").string());
    const int v = sb::Prefs::GetInt(key, def);
    sb::Prefs::Close();
    return v;
}

std::string HeadlessRun::SavedString(const std::string& key) const {
    sb::Prefs::Open((dir / "data").string());
    std::string v = sb::Prefs::GetString(key, "");
    sb::Prefs::Close();
    return v;
}

sb::RunOptions HeadlessRun::Options(std::int64_t frames, const std::string& script) const {
    sb::RunOptions o;
    o.headless = true;
    o.frames = frames;
    o.dataDir = (dir / "data").string();
    o.trace = (dir / "trace.jsonl").string();
    o.input = (dir / "input.txt").string();
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before a run opens it.
    std::ofstream(o.input) << script;
    return o;
}

int HeadlessRun::Play(const sb::RunOptions& o, const std::function<void()>& registerExtra) {
    const int rc = sb::Run(o, registerExtra);
    // A test may play several times; clearing first leaves only the last run's lines in the trace.
    trace.clear();
    std::ifstream in(o.trace);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) trace.push_back(nlohmann::json::parse(line));
    return rc;
}

Trace HeadlessRun::Lines(const Trace& t, const std::string& event, const nlohmann::json& fields) {
    Trace out;
    for (const auto& l : t) {
        // The line is const, and nlohmann's const operator[] needs the key to exist, so every
        // trace line must carry "event". The optional fields below are tested with contains first
        // for the same reason.
        if (l["event"] != event) continue;
        bool match = true;
        // Fields that are not a JSON object filter nothing, so every line of the event then
        // matches.
        for (auto it = fields.begin(); fields.is_object() && it != fields.end(); ++it)
            if (!l.contains(it.key()) || l[it.key()] != it.value()) match = false;
        if (match) out.push_back(l);
    }
    return out;
}

int HeadlessRun::FrameOf(const Trace& t, const std::string& event, const nlohmann::json& fields) {
    const Trace l = Lines(t, event, fields);
    return l.empty() ? -1 : l.front()["frame"].get<int>();
}

int HeadlessRun::Count(const Trace& t, const std::string& event, const nlohmann::json& fields) {
    return static_cast<int>(Lines(t, event, fields).size());
}

void HeadlessRun::ExpectNoErrors() const {
    for (const auto& j : Lines(trace, "error")) ADD_FAILURE() << j.dump();
}

}  // namespace game::test
