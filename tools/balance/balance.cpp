// Plays every stage, difficulty, bat and bat level headless at two kinds of timing and prints the
// balance table (markdown): pitches taken, won or lost, coins paid, and the coins a player has
// earned by each stage against the bats' prices.
//
//   skybat_balance [--jobs N] [--only MODE,...] [--assets DIR] [--raw FILE | --replay FILE]
//
// MODE is normal, challenge, revenge or parallel; --raw keeps every match's outcome (one JSON
// line each), --replay prints the table from such a file without playing.
//
// Every match runs on the shipped match scene from a saved state, exactly as a player starts it
// from the map; the tables come from the content folders the program finds (--assets DIR first).
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system_info.h"
#include "runner/runner.h"

namespace fs = std::filesystem;

namespace {

// A typical player's tap, in frames after the sweet spot opens, by pitch (repeats): mostly near
// it, a little late on average, now and then well off.
constexpr int kTypicalJitter[] = {2, -2, 5, -4, 1, 8, -6, 3, -1, 11, 0, -9};
// Script wraps the pitch number with this count, so a longer or shorter jitter table needs no
// other change.
constexpr int kTypicalJitterCount = sizeof(kTypicalJitter) / sizeof(kTypicalJitter[0]);
// The perfect player taps two frames into the sweet spot.
constexpr int kSweetSpotDelay = 2;

// ModeName's spellings are part of the result keys and of --only, so renaming one makes older
// --raw files stop matching.
enum class Mode { kNormal, kChallenge, kRevenge, kParallel };
const char* ModeName(Mode m) {
    switch (m) {
        case Mode::kNormal:
            return "normal";
        case Mode::kChallenge:
            return "challenge";
        case Mode::kRevenge:
            return "revenge";
        case Mode::kParallel:
            return "parallel";
    }
    return "";
}

// Filled by position in ReadBats, so the field order must match the braces there.
struct Bat {
    int id = 0;
    std::string name;
    int price = 0;
    float power = 0;  // attack x critical power at level 1
};

// Every player owns these from the first start, whatever they cost.
constexpr int kOwnedFromStart[] = {1, 11, 12};

// One match or run to play. Calibrate, main and its lookup fill it by position, so a new field
// belongs at the end or all of those braces change.
struct Case {
    Mode mode = Mode::kNormal;
    int stage = 1;  // map stage, revenge run 1 to 3, or parallel stage
    int difficulty = 1;
    int bat = 1;
    int partner = 0;  // the parallel mode's left bat
    int level = 1;
    bool perfect = true;
};

// Main rebuilds this by position from a result line, so the order here and there must agree.
struct Outcome {
    // "none" marks an outcome that was never filled in. Measure turns it into "cap" before
    // returning, so Cell can tell a case that was not played from one that ran into the frame
    // limit.
    std::string result = "none";  // win, lose, out (of balls), cap (the frame limit)
    int pitches = 0;
    int coins = 0;
    int stages = 0;  // runs: stages won
    int score = 0;
};

// Splits on bare commas, so a quoted cell holding a comma would shift the columns after it. The
// id, price and power cells must start with a number, because stoi and stof throw otherwise.
std::vector<Bat> ReadBats(const fs::path& csv) {
    std::vector<Bat> bats;
    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        // Files with CRLF line ends leave a carriage return on the last cell; dropping it also
        // lets a blank line be recognised as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::stringstream ss(line);
        std::vector<std::string> cells;
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        // The power needs cell index 23, so a row with fewer than 24 cells is left out rather than
        // read past its end.
        if (cells.size() < 24) continue;
        bats.push_back({std::stoi(cells[0]), cells[1], std::stoi(cells[2]),
                        std::stof(cells[13]) * std::stof(cells[23])});
    }
    return bats;
}

// Builds a comma list of n numbers with one slot, counted from 1, set apart: List(3, 2, 4, 1)
// gives "1,4,1". An `at` outside 1 to n leaves all slots at `other`.
std::string List(int n, int at, int value, int other) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + std::to_string(i == at ? value : other);
    return s;
}

// The saved state a player has when starting the case's match from the map.
void WriteSave(const fs::path& data, const Case& c) {
    sb::Prefs::Open(data.string());
    sb::Prefs::SetInt("firstPlay", 1);
    sb::Prefs::SetInt("numShowTutorial", 3);
    sb::Prefs::SetInt("firstPlayParallel", 1);
    sb::Prefs::SetInt("numShowTutorialParallel", 3);
    sb::Prefs::SetInt("coin", 0);
    // Slots are bat ids minus one. Bat 5 at level 10 gives "0,0,0,0,10,0,0,0,0,0,0,0,0"; a
    // parallel partner gets the same level in its own slot, and 0 as partner means there is none.
    std::vector<int> levels(13, 0);
    levels[c.bat - 1] = c.level;
    if (c.partner) levels[c.partner - 1] = c.level;
    std::string bats;
    for (int i = 0; i < 13; ++i) bats += (i ? "," : "") + std::to_string(levels[i]);
    sb::Prefs::SetString("batList", bats);
    switch (c.mode) {
        case Mode::kNormal:
        case Mode::kChallenge: {
            // The challenge is saved as map stage 11 whatever the case's stage says; its cases
            // carry stage 1 merely as a key.
            const int stage = c.mode == Mode::kChallenge ? 11 : c.stage;
            sb::Prefs::SetInt("lastStage", stage);
            sb::Prefs::SetString("lastDifficultyList", List(11, stage, c.difficulty, 1));
            sb::Prefs::SetInt("lastBat", c.bat);
            break;
        }
        case Mode::kRevenge:
            sb::Prefs::SetInt("isRevenge3", 1);
            sb::Prefs::SetInt("lastStageRevenge3", c.stage);
            sb::Prefs::SetString("lastDifficultyRevenge3List", List(3, c.stage, c.difficulty, 1));
            sb::Prefs::SetInt("lastBat", c.bat);
            break;
        case Mode::kParallel:
            sb::Prefs::SetInt("isParallel", 1);
            sb::Prefs::SetInt("parallelLastStage", c.stage);
            sb::Prefs::SetString("parallelLastDifficultyList", List(10, c.stage, c.difficulty, 1));
            sb::Prefs::SetInt("parallelLastBatR", c.bat);
            sb::Prefs::SetInt("parallelLastBatL", c.partner);
            break;
    }
    sb::Prefs::Close();
}

// Runs span several stages. This answer picks the script's events, the frame limit, the closing
// event Measure waits for and the layout of a table cell, so a new mode has to be sorted here
// first.
bool IsRun(Mode m) {
    return m == Mode::kChallenge || m == Mode::kRevenge;
}

// Frames from a pitch to its ball's sweet spot, by ball clip.
using Gaps = std::map<std::string, int>;

// The gap's key: the clip, and in the parallel mode its lane (the left ball's pitch is traced at
// its release, the right one's at the windup).
std::string GapKey(Mode mode, const std::string& clip, int ball) {
    // The "p:" prefix stops a parallel gap from overwriting the same clip's normal gap when main
    // merges them, and keeps these keys out of Script's search for clip names. Ball 4 of clip
    // EnemyBallX becomes "p:EnemyBallX:L", ball 5 "p:EnemyBallX:R".
    if (mode != Mode::kParallel) return clip;
    return "p:" + clip + (ball % 2 == 0 ? ":L" : ":R");
}

// Writes the input script for a whole match before it starts. The first part starts the match and
// gets it to its end; the second part adds the taps, which depend on the kind of timing.
std::string Script(const Case& c, const Gaps& gaps) {
    std::string s;
    if (IsRun(c.mode))
        s += "on run_start +120 click ButtonPlayBall\n"
             "on run_bat_broken +90 try click ButtonPlayBall\n"
             "on run_next_stage +120 click ButtonPlayBall\n"
             "on run_end +1 quit\n";
    else
        s +=
            "120 click ButtonPlayBall\n"
            "on match_end +1 quit\n"
            // Out of balls: the player declines the advertisement and the match is lost.
            "on match_no_more_balls +60 try click UiWindow/WindowNoMoreBallsNormal/ButtonClose\n"
            "on match_no_more_balls +60 try click UiWindow/WindowNoMoreBallsParallel/ButtonClose\n";
    // Perfect timing reacts to the sweet spot event itself, two frames after it, so it needs no
    // calibrated gaps. Typical timing may have to tap before that event, so it must count from the
    // pitch instead.
    if (c.perfect) {
        s += "on anim method=TimingBest1 +" + std::to_string(kSweetSpotDelay) + " tap 135 300\n";
        return s;
    }
    // One line per pitch number and clip: the tap lands where this pitch's jitter puts it.
    std::vector<std::string> clips;
    // Clip names come from the keys without a prefix; GapKey adds the lane part again for the
    // lookup in the parallel mode.
    for (const auto& [key, gap] : gaps)
        if (key.rfind("EnemyBall", 0) == 0) clips.push_back(key);
    // The highest pitch number that gets taps. A match that goes on beyond it is played without
    // swings from there, so raise this if matches grow longer.
    const int limit = c.mode == Mode::kParallel ? 60 : IsRun(c.mode) ? 400 : 30;
    for (int ball = 1; ball <= limit; ++ball) {
        // Pitches count from 1 and the table from 0: pitch 3 gets index 2, a jitter of 5, and
        // pitch 13 wraps round to index 0, a jitter of 2.
        const int jitter = kTypicalJitter[(ball - 1) % kTypicalJitterCount];
        // Which clip a pitch will use is not known when the script is written, so there is a line
        // for each clip with a gap, and the clip condition selects among them.
        for (const std::string& clip : clips) {
            auto it = gaps.find(GapKey(c.mode, clip, ball));
            if (it == gaps.end()) continue;
            // With a gap of 60, pitch 3 is tapped at 60 + 2 + 5 = 67 frames. A gap of 5 with a
            // jitter of -9 would give -2, which the clamp raises to 0, as a tap cannot come before
            // its pitch. The x of 135 is the middle of the 270 wide screen set in Play.
            s += "on pitch ball=" + std::to_string(ball) + " clip=" + clip + " +" +
                 std::to_string(std::max(0, it->second + kSweetSpotDelay + jitter)) +
                 " tap 135 300\n";
        }
    }
    return s;
}

// Parsing with exceptions off turns a malformed line into a discarded value instead of throwing
// here. Asking such a value for a field throws later, which the match job in main catches and
// records as "error".
std::vector<nlohmann::json> ReadTrace(const fs::path& p) {
    std::vector<nlohmann::json> t;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) t.push_back(nlohmann::json::parse(line, nullptr, false));
    return t;
}

// Plays one script in a folder of its own and returns the trace. The folder is deleted before and
// after, so pass a path that holds nothing else.
std::vector<nlohmann::json> Play(const fs::path& work, const Case& c, const std::string& script,
                                 std::int64_t frames) {
    // A worker uses the same folder for all its jobs, so a save or trace left from an earlier
    // match must be gone before this one is set up.
    fs::remove_all(work);
    fs::create_directories(work / "data");
    WriteSave(work / "data", c);
    sb::RunOptions o;
    o.headless = true;
    o.frames = frames;
    o.scene = "GameScene";
    // Clock and seed are the same for all matches, so cases differ in their saved state, script
    // and frame limit, not in the time of day they are played.
    o.clock = "2026-12-26T09:00:00";
    o.seed = 7;
    o.seedSet = true;
    o.dataDir = (work / "data").string();
    o.trace = (work / "trace.jsonl").string();
    o.width = 270;
    o.height = 480;
    o.input = (work / "input.txt").string();
    // The temporary stream is closed at the end of this statement, so the script is completely
    // written before Run starts.
    std::ofstream(o.input) << script;
    sb::Run(o);
    auto t = ReadTrace(work / "trace.jsonl");
    fs::remove_all(work);
    return t;
}

// Reduces a trace to one outcome. Pitches are counted along the way, so a match stopped by the
// frame limit still reports how far it got, though its coins and score stay 0.
Outcome Measure(const std::vector<nlohmann::json>& t, bool run) {
    Outcome o;
    for (const auto& l : t) {
        const std::string ev = l.value("event", "");
        if (ev == "pitch") o.pitches = std::max(o.pitches, l.value("ball", 0));
        if (ev == "run_next_stage") ++o.stages;
        // A closing event later in the trace replaces this with its own result; "out" remains when
        // the trace ends before one.
        if (ev == "match_no_more_balls") o.result = "out";
        if ((!run && ev == "match_end") || (run && ev == "run_end")) {
            o.result = l.value("result", "none");
            o.coins = l.value("coins", 0);
            // Falls back to the highest pitch number seen when the event carries no ball count.
            o.pitches = l.value("ballCount", o.pitches);
            o.score = l.value("score", 0);
            // Stages are counted on moving to the next one. The last stage of a won run has no
            // next, so it is added here: two moves and a win make 3.
            if (run && o.result == "win") ++o.stages;
        }
    }
    if (o.result == "none") o.result = "cap";
    return o;
}

// Calibration: a match without a swing, so that every ball flies to its end; the frames from
// each pitch to its ball's sweet spot. Each lane's balls fly on their own object, in order.
Gaps Calibrate(const fs::path& work, Mode mode, int stage, int strongBat) {
    // Fixed at difficulty 1 and level 10. The parallel mode needs two different bats, so the
    // partner is 13, or 12 when 13 is already in the right hand.
    Case c{mode, stage, 1, strongBat, mode == Mode::kParallel ? (strongBat == 13 ? 12 : 13) : 0,
           10,   true};
    std::string script =
        "120 click ButtonPlayBall\non match_end +1 quit\n"
        "on match_no_more_balls +1 quit\n";
    auto t = Play(work, c, script, 20000);
    struct Pitch {
        int frame, ball;
        std::string clip;
    };
    // Pitches and sweet spots are collected separately first, because the lanes can overlap and a
    // sweet spot is linked to a pitch only through its object and its frame.
    std::vector<Pitch> pitches;
    std::map<std::string, std::vector<int>> spots;  // ball object -> sweet spot frames
    for (const auto& l : t) {
        const std::string ev = l.value("event", "");
        if (ev == "pitch")
            pitches.push_back({l.value("frame", 0), l.value("ball", 0), l.value("clip", "")});
        if (ev == "anim" && l.value("method", "") == "TimingBest1")
            spots[l.value("object", "")].push_back(l.value("frame", 0));
    }
    // The lanes' objects in the order their first balls arrive (the right lane throws first).
    std::vector<std::string> objects;
    for (const auto& [o, f] : spots) objects.push_back(o);
    std::sort(objects.begin(), objects.end(),
              [&](const auto& a, const auto& b) { return spots[a][0] < spots[b][0]; });
    std::map<std::string, std::vector<int>> samples;
    std::map<std::string, size_t> used;
    for (const Pitch& p : pitches) {
        if (objects.empty()) break;
        // In the parallel mode even balls belong to the object that arrived last and odd ones to
        // the first, matching the L and R of GapKey. Other modes use the first object throughout.
        const std::string& o =
            objects[mode == Mode::kParallel && p.ball % 2 == 0 ? objects.size() - 1 : 0];
        // `used` is a cursor into the lane's frames. It moves past marks at or before this pitch
        // and then past the one taken, so two pitches cannot share a mark. This relies on pitches
        // being in frame order.
        auto& list = spots[o];
        while (used[o] < list.size() && list[used[o]] <= p.frame) ++used[o];
        // A pitch with no later mark, such as one thrown just before the trace ends, gives no
        // sample.
        if (used[o] >= list.size()) continue;
        // A pitch at frame 100 with its sweet spot at 160 adds a sample of 60.
        samples[GapKey(mode, p.clip, p.ball)].push_back(list[used[o]++] - p.frame);
    }
    Gaps gaps;
    for (auto& [key, v] : samples) {
        std::sort(v.begin(), v.end());
        // The median, so a single mismatched pair does not move the gap much. An even count takes
        // the upper middle: 60 and 62 give 62.
        gaps[key] = v[v.size() / 2];
    }
    return gaps;
}

std::string Cell(const Outcome& o, bool run) {
    if (o.result == "none") return "-";  // not played
    char buf[64];
    // Results other than a win or the frame limit count as lost. A match won in 5 pitches for 120
    // coins reads "W5 120"; a run won over 3 stages and 20 pitches for 150 coins reads "W 3/20
    // 150".
    const char r = o.result == "win" ? 'W' : o.result == "cap" ? '?' : 'L';
    if (run)
        std::snprintf(buf, sizeof buf, "%c %d/%d %d", r, o.stages, o.pitches, o.coins);
    else
        std::snprintf(buf, sizeof buf, "%c%d %d", r, o.pitches, o.coins);
    return buf;
}

// Joins the fields into a key such as "normal,3,2,5,10,t". The partner is left out, as it follows
// from the bat, which lets the table look up parallel cases without working it out. Files kept
// with --raw store these keys, so changing the form makes them unreadable to --replay.
std::string Key(const Case& c) {
    return std::string(ModeName(c.mode)) + "," + std::to_string(c.stage) + "," +
           std::to_string(c.difficulty) + "," + std::to_string(c.bat) + "," +
           std::to_string(c.level) + "," + (c.perfect ? "p" : "t");
}

// Runs `count` jobs in `jobs` child processes; each writes its lines to its own file.
template <class F>
std::vector<std::string> Fork(int count, int jobs, const fs::path& work, F job) {
    // Jobs are dealt out in turn: with 10 jobs and 4 workers, worker 0 takes 0, 4 and 8, and
    // worker 1 takes 1, 5 and 9. Lines come back grouped by worker, not in job order, so a line
    // must say itself what it belongs to. A count of 0 returns no lines.
    std::vector<pid_t> kids;
    for (int w = 0; w < jobs; ++w) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a stopped table stops its players too
            // After the fork a child's memory is its own, so results travel back through a file.
            // The flush after each line is needed because _Exit ends the child without flushing or
            // destroying its streams.
            std::ofstream out(work / ("out" + std::to_string(w)));
            for (int i = w; i < count; i += jobs)
                out << job(i, work / ("w" + std::to_string(w))) << "\n" << std::flush;
            std::_Exit(0);
        }
        kids.push_back(pid);
    }
    // The files are read after all children have ended, so no half-written line is picked up.
    for (pid_t k : kids) ::waitpid(k, nullptr, 0);
    std::vector<std::string> lines;
    for (int w = 0; w < jobs; ++w) {
        std::ifstream in(work / ("out" + std::to_string(w)));
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(l);
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    int jobs = 4;
    std::string only;
    std::string assets;
    std::string raw, replay;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jobs" && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (a == "--raw" && i + 1 < argc)
            raw = argv[++i];
        else if (a == "--replay" && i + 1 < argc)
            replay = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: skybat_balance [--jobs N] [--only MODE,...] [--assets DIR] "
                         "[--raw FILE | --replay FILE]\n");
            return 2;
        }
    }
    sb::log::SetQuiet(true);
    sb::SystemInfo::SetLocaleOverride("en_US");
    // Set before the first fork, so the workers inherit it.
    if (!assets.empty()) ::setenv("SKYBAT_ASSETS", assets.c_str(), 1);
    // The process id in the name keeps two tables running at once out of each other's folders.
    const fs::path work =
        fs::temp_directory_path() / ("skybat_balance_" + std::to_string(::getpid()));
    fs::create_directories(work);

    fs::path csv = fs::path(SKYBAT_ASSET_DIR) / "Csv" / "batMasterData.csv";
    if (!assets.empty() && fs::exists(fs::path(assets) / "Csv" / "batMasterData.csv"))
        csv = fs::path(assets) / "Csv" / "batMasterData.csv";
    const std::vector<Bat> bats = ReadBats(csv);
    // Ids double as positions from here on, as bats[id - 1], and as slots of the 13-entry list in
    // WriteSave. The CSV must therefore list ids 1 to 13 in that order.
    if (bats.size() != 13) {
        std::fprintf(stderr, "skybat_balance: %s holds %zu bats\n", csv.c_str(), bats.size());
        return 1;
    }
    std::vector<int> byPrice;
    for (const Bat& b : bats) byPrice.push_back(b.id);
    // A stable sort leaves bats of equal price in file order, so the table's columns and the
    // buying order stay the same from run to run.
    std::stable_sort(byPrice.begin(), byPrice.end(),
                     [&](int a, int b) { return bats[a - 1].price < bats[b - 1].price; });
    // The parallel mode's left bat: the next cheaper one (the cheapest takes the next dearer).
    auto partner = [&](int bat) {
        // If the prices order the ids 1, 4, 2, then bat 2 is paired with 4, bat 4 with 1, and bat
        // 1, having nothing cheaper, with 4.
        auto it = std::find(byPrice.begin(), byPrice.end(), bat);
        return it == byPrice.begin() ? *(it + 1) : *(it - 1);
    };
    // Strongest here means the dearest; power is not looked at.
    const int strongest = byPrice.back();

    // Sweet-spot gaps of every stage's clips.
    struct Cal {
        Mode mode;
        int stage;
    };
    std::vector<Cal> cals;
    // Stage 11 is the one WriteSave saves for the challenge, so its clips are measured too.
    // Revenge has no calibration of its own and uses the gaps of clips seen here.
    for (int s = 1; s <= 11; ++s) cals.push_back({Mode::kNormal, s});
    for (int s = 1; s <= 10; ++s) cals.push_back({Mode::kParallel, s});
    Gaps gaps;
    // With --replay the count is 0, so nothing is calibrated and the gaps stay empty, which is
    // fine as no script is written then.
    for (const std::string& line : Fork(replay.empty() ? static_cast<int>(cals.size()) : 0, jobs,
                                        work, [&](int i, const fs::path&w) {
                                            nlohmann::json j = Calibrate(w, cals[i].mode,
                                                                         cals[i].stage, strongest);
                                            return j.dump();
                                        })) {
        const nlohmann::json j = nlohmann::json::parse(line);
        // A clip seen in several stages keeps the gap that is read last.
        for (auto it = j.begin(); it != j.end(); ++it) gaps[it.key()] = it.value().get<int>();
    }

    std::vector<Case> cases;
    // Looks for the name anywhere in the --only text. This works without splitting at commas
    // because no mode name contains another.
    auto want = [&](Mode m) { return only.empty() || only.find(ModeName(m)) != std::string::npos; };
    // With all modes wanted a bat has 40 normal, 4 challenge, 12 revenge and 40 parallel cases, 96
    // in all; 13 bats, 2 levels and 2 timings make 4992 matches.
    for (int perfect = 1; perfect >= 0; --perfect)
        for (int level : {1, 10})
            for (const Bat& b : bats) {
                if (want(Mode::kNormal))
                    for (int s = 1; s <= 10; ++s)
                        for (int d = 1; d <= 4; ++d)
                            cases.push_back({Mode::kNormal, s, d, b.id, 0, level, perfect == 1});
                if (want(Mode::kChallenge))
                    for (int d = 1; d <= 4; ++d)
                        cases.push_back({Mode::kChallenge, 1, d, b.id, 0, level, perfect == 1});
                if (want(Mode::kRevenge))
                    for (int s = 1; s <= 3; ++s)
                        for (int d = 1; d <= 4; ++d)
                            cases.push_back({Mode::kRevenge, s, d, b.id, 0, level, perfect == 1});
                if (want(Mode::kParallel))
                    for (int s = 1; s <= 10; ++s)
                        for (int d = 1; d <= 4; ++d)
                            cases.push_back(
                                {Mode::kParallel, s, d, b.id, partner(b.id), level, perfect == 1});
            }
    std::map<std::string, Outcome> results;
    std::vector<std::string> lines;
    if (!replay.empty()) {
        std::ifstream in(replay);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(l);
    }
    for (const std::string& line :
         Fork(replay.empty() ? static_cast<int>(cases.size()) : 0, jobs, work,
              [&](int i, const fs::path&w) {
                  const Case& c = cases[i];
                  Outcome o;
                  // Caught inside the job, so one failing case does not end the worker and lose
                  // the cases still waiting for it.
                  try {
                      auto t = Play(w, c, Script(c, gaps), IsRun(c.mode) ? 36000 : 9000);
                      o = Measure(t, IsRun(c.mode));
                  } catch (const std::exception& e) {
                      std::fprintf(stderr, "%s: %s\n", Key(c).c_str(), e.what());
                      o.result = "error";
                  }
                  nlohmann::json j = {{"key", Key(c)},        {"result", o.result},
                                      {"pitches", o.pitches}, {"coins", o.coins},
                                      {"stages", o.stages},   {"score", o.score}};
                  return j.dump();
              }))
        lines.push_back(line);
    // Opened after the matches are over, so an interrupted table leaves an existing --raw file as
    // it was.
    std::ofstream keep;
    if (!raw.empty()) keep.open(raw);
    for (const std::string& line : lines) {
        auto j = nlohmann::json::parse(line);
        results[j["key"]] = {j["result"], j["pitches"], j["coins"], j["stages"], j["score"]};
        if (keep.is_open()) keep << line << "\n";
    }
    fs::remove_all(work);

    // The partner can stay 0 because Key ignores it. A case missing from the results gives a
    // default Outcome, which Cell prints as "-".
    auto get = [&](Mode m, int s, int d, int bat, int level, bool perfect) {
        Case c{m, s, d, bat, 0, level, perfect};
        auto it = results.find(Key(c));
        return it == results.end() ? Outcome{} : it->second;
    };

    std::printf("Bats by price:");
    for (int id : byPrice)
        std::printf(" %d %s (%d)", id, bats[id - 1].name.c_str(), bats[id - 1].price);
    std::printf(
        ".\n\nCells: W (won) or L (lost), the pitches taken and the coins the match paid "
        "(before the result screen's tripling); runs: the stages won / the pitches / the "
        "coins. Parallel rows pair each bat with the next cheaper one on the left.\n");
    const std::vector<Mode> modes = {Mode::kNormal, Mode::kChallenge, Mode::kRevenge,
                                     Mode::kParallel};
    for (int perfect = 1; perfect >= 0; --perfect)
        for (int level : {1, 10}) {
            std::printf("\n### %s timing, bats at level %d\n\n| stage | diff |",
                        perfect ? "Perfect" : "Typical", level);
            for (int id : byPrice) std::printf(" %d |", id);
            std::printf("\n|---|---|");
            for (size_t i = 0; i < byPrice.size(); ++i) std::printf("---|");
            std::printf("\n");
            for (Mode m : modes) {
                if (!want(m)) continue;
                // These counts must match the stages in the case list above, or rows come out as
                // "-" or played cases go unprinted.
                const int stages = m == Mode::kChallenge ? 1 : m == Mode::kRevenge ? 3 : 10;
                for (int s = 1; s <= stages; ++s)
                    for (int d = 1; d <= 4; ++d) {
                        std::string name = m == Mode::kNormal      ? std::to_string(s)
                                           : m == Mode::kChallenge ? "challenge"
                                           : m == Mode::kRevenge   ? "revenge " + std::to_string(s)
                                                                 : "parallel " + std::to_string(s);
                        std::printf("| %s | %d |", name.c_str(), d);
                        for (int id : byPrice)
                            std::printf(
                                " %s |",
                                Cell(get(m, s, d, id, level, perfect == 1), IsRun(m)).c_str());
                        std::printf("\n");
                    }
            }
        }

    // A player's way through the map: every stage at difficulty 1 to 4 in order, typical timing,
    // with the strongest bat owned, buying the next bat by price as soon as the coins allow.
    if (want(Mode::kNormal)) {
        std::printf(
            "\n### Coins earned by each stage (typical timing, level 1, each difficulty "
            "once, the strongest bat owned played, the next bat bought as soon as it is "
            "affordable; no mission, daily or advertisement coins)\n\n"
            "| after stage | bat played | wins | coins earned | spent on bats | next bat "
            "| its price |\n|---|---|---|---|---|---|---|\n");
        // Indexed by bat id, so slot 0 is unused; next() returns 0 to say that all bats are owned.
        std::vector<bool> owned(14, false);
        for (int id : kOwnedFromStart) owned[id] = true;
        for (const Bat& b : bats)
            if (b.price == 0) owned[b.id] = true;
        int earned = 0, coins = 0, spent = 0;
        auto next = [&]() -> int {
            for (int id : byPrice)
                if (!owned[id]) return id;
            return 0;
        };
        auto best = [&] {
            // Bat 1 is owned from the start, so it is a valid first pick. On equal power the bat
            // listed earlier stays.
            int pick = 1;
            for (const Bat& b : bats)
                if (owned[b.id] && b.power > bats[pick - 1].power) pick = b.id;
            return pick;
        };
        auto buy = [&] {
            // One payout can buy several bats. With 500 coins and prices of 200, 250 and 300 it
            // buys two, keeps 50 and stops at the third.
            for (int id = next(); id && bats[id - 1].price <= coins; id = next()) {
                coins -= bats[id - 1].price;
                spent += bats[id - 1].price;
                owned[id] = true;
            }
        };
        buy();
        for (int s = 1; s <= 10; ++s) {
            // The row names the bat in hand when the stage begins. The choice is made again for
            // each difficulty, so a bat bought after difficulty 2 already plays difficulty 3.
            const int played = best();
            int wins = 0;
            for (int d = 1; d <= 4; ++d) {
                Outcome o = get(Mode::kNormal, s, d, best(), 1, false);
                wins += o.result == "win";
                // Lost matches pay in whatever coins they earned too. `earned` never goes down,
                // while `coins` is what is left in the purse, always earned minus spent.
                earned += o.coins;
                coins += o.coins;
                buy();
            }
            const int n = next();
            std::printf("| %d | %d | %d of 4 | %d | %d | %s | %s |\n", s, played, wins, earned,
                        spent, n ? std::to_string(n).c_str() : "-",
                        n ? std::to_string(bats[n - 1].price).c_str() : "-");
        }
    }
    return 0;
}
