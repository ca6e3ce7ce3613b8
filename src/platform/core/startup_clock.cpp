#include "platform/core/startup_clock.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/core/log.h"

namespace sb::startup {
namespace {
using Clock = std::chrono::steady_clock;

// Read while the program's statics start, before main.
const Clock::time_point kBegin = Clock::now();

struct Step {
    std::string name;
    double at;
    bool aside;
};

struct State {
    std::mutex lock;
    std::vector<Step> steps;
    bool reported = false;
};
State& S() {
    static State s;
    return s;
}

void Add(std::string_view step, bool aside) {
    double t = Elapsed();
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    // Runs that never show a frame (tests) keep no more than a start-up's worth.
    if (!s.reported && s.steps.size() < 64) s.steps.push_back({std::string(step), t, aside});
}
}  // namespace

double Elapsed() {
    return std::chrono::duration<double>(Clock::now() - kBegin).count();
}

void Mark(std::string_view step) {
    Add(step, false);
}

void MarkAside(std::string_view step) {
    Add(step, true);
}

std::string FirstFrameShown() {
    double t = Elapsed();
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    if (s.reported) return "";
    s.reported = true;
    // Each step in line with its own cost, then the total, then the steps beside.
    std::string line = "start-up:";
    std::string aside;
    double prev = 0;
    char buf[128];
    for (const auto& st : s.steps) {
        if (st.aside) {
            std::snprintf(buf, sizeof buf, "; %s beside, done at %.1f ms", st.name.c_str(),
                          st.at * 1000);
            aside += buf;
            continue;
        }
        std::snprintf(buf, sizeof buf, " %s %.1f ms,", st.name.c_str(), (st.at - prev) * 1000);
        line += buf;
        prev = st.at;
    }
    std::snprintf(buf, sizeof buf, " first frame %.1f ms; shown after %.3f s", (t - prev) * 1000,
                  t);
    line += buf + aside;
    s.steps.clear();
    log::Info(line);
    return line;
}

}  // namespace sb::startup
