/*
 * Runs work in the background and completes it at a chosen frame. Run and Post file jobs under the
 * current frame plus a latency of at least one; Pump waits for the work of due jobs, however late,
 * and calls their completions on its own thread. Drain pumps until nothing is left, including jobs
 * that completions add.
 */
#include "platform/core/async_queue.h"

#include <future>
#include <map>
#include <vector>

#include "platform/time/time.h"

namespace sb {
namespace {
struct Job {
    std::future<void> work;
    std::function<void()> done;
};
// Keyed by due frame; within a frame, completions run in request order.
std::map<std::int64_t, std::vector<Job>>& Jobs() {
    static std::map<std::int64_t, std::vector<Job>> j;
    return j;
}
}  // namespace

void AsyncQueue::Run(std::function<void()> work, std::function<void()> done, int latencyFrames) {
    Job j;
    j.work = std::async(std::launch::async, std::move(work));
    j.done = std::move(done);
    Jobs()[Time::frameCount() + (latencyFrames < 1 ? 1 : latencyFrames)].push_back(std::move(j));
}

void AsyncQueue::Post(std::function<void()> done, int latencyFrames) {
    Job j;
    j.done = std::move(done);
    Jobs()[Time::frameCount() + (latencyFrames < 1 ? 1 : latencyFrames)].push_back(std::move(j));
}

void AsyncQueue::Pump(std::int64_t frame) {
    auto& jobs = Jobs();
    while (!jobs.empty() && jobs.begin()->first <= frame) {
        // The batch leaves the map before its callbacks run, so they can queue new jobs without
        // disturbing this loop.
        auto batch = std::move(jobs.begin()->second);
        jobs.erase(jobs.begin());
        for (auto& j : batch) {
            if (j.work.valid()) j.work.wait();
            if (j.done) j.done();
        }
    }
}

void AsyncQueue::Drain() {
    while (!Jobs().empty()) Pump(Jobs().rbegin()->first);
}

int AsyncQueue::Pending() {
    int n = 0;
    for (auto& [f, v] : Jobs()) n += static_cast<int>(v.size());
    return n;
}

}  // namespace sb
