#pragma once

#include <cstdint>
#include <functional>

namespace sb {

// Asynchronous work whose completion lands on the main thread at a frame fixed by the request
// (request frame + latency), never by a thread's timing, so headless runs stay deterministic.
// The main thread waits for the worker if the work is not done by then.
class AsyncQueue {
  public:
    // `work` runs on a worker thread; `done` runs on the main thread afterwards.
    static void Run(std::function<void()> work, std::function<void()> done, int latencyFrames = 1);
    // Main-thread callback `latencyFrames` frames from now.
    static void Post(std::function<void()> done, int latencyFrames = 1);
    // Called by the engine once a frame; runs every completion due at `frame`.
    static void Pump(std::int64_t frame);
    // Runs everything pending at once (shutdown, tests).
    static void Drain();
    static int Pending();
};

}  // namespace sb
