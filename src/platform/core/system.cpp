/*
 * Keeps the list of frame systems and the quit and pause flags in one function-local state, built
 * on first use. The list holds plain pointers it does not own, so a system must be removed before
 * it is destroyed.
 */
#include "platform/core/system.h"

#include <algorithm>

namespace sb::systems {

namespace {
struct State {
    std::vector<FrameSystem*> systems;
    std::function<void(bool)> pauseListener;
    bool paused = false;
    bool quit = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Add(FrameSystem* s) {
    auto& v = S().systems;
    // A second entry would have the system called twice a frame.
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

void Remove(FrameSystem* s) {
    std::erase(S().systems, s);
}

const std::vector<FrameSystem*>& All() {
    return S().systems;
}

void Quit() {
    S().quit = true;
}

bool QuitRequested() {
    return S().quit;
}

void SetApplicationPaused(bool paused) {
    auto& s = S();
    if (s.paused == paused) return;
    // The flag changes before the listener runs, so a listener that asks sees the new value.
    s.paused = paused;
    if (s.pauseListener) s.pauseListener(paused);
}

bool ApplicationPaused() {
    return S().paused;
}

void SetPauseListener(std::function<void(bool)> listener) {
    S().pauseListener = std::move(listener);
}

void Reset() {
    auto& s = S();
    s.systems.clear();
    s.paused = false;
    s.quit = false;
}

}  // namespace sb::systems
