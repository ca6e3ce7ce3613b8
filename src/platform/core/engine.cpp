/*
 * Runs one frame of the program and holds the state that frames share: the systems, the start hook
 * and the pause and quit flags. Frame clears last frame's input, lets the hook and the systems
 * feed new input, delivers async completions, then steps the scene and draws. Reset returns all of
 * it to a fresh start.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/anim/anim_components.h"
#include "platform/anim/animator.h"
#include "platform/core/async_queue.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace sb {

namespace {
struct EngineState {
    std::vector<FrameSystem*> systems;
    std::function<void()> frameStart;
    bool paused = false;
    bool quit = false;
};
EngineState& E() {
    static EngineState e;
    return e;
}
}  // namespace

void Engine::AddSystem(FrameSystem* s) {
    auto& v = E().systems;
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

void Engine::RemoveSystem(FrameSystem* s) {
    std::erase(E().systems, s);
}

void Engine::SetFrameStartHook(std::function<void()> hook) {
    E().frameStart = std::move(hook);
}

void Engine::Frame(double unscaledDt) {
    auto& e = E();
    // In the background nothing ticks: no game time passes.
    Time::BeginFrame(e.paused ? 0.0 : unscaledDt, unscaledDt);
    Input::BeginFrame();
    // The hook follows Input::BeginFrame, so input it feeds survives the frame; it runs while
    // paused too.
    if (e.frameStart) e.frameStart();
    // The loops walk a copy, so a system may add or remove systems from its own callbacks. One
    // removed mid-frame is still called until the frame ends and must live that long.
    auto systems = e.systems;
    for (auto* s : systems) s->PollInput();
    AsyncQueue::Pump(Time::frameCount());
    if (!e.paused) {
        World::RunStarts();
        World::RunUpdate();
        routines::Step();
        invokes::Step();
        tween::Step(Time::deltaTime(), Time::unscaledDeltaTime());
        animators::Step(Time::deltaTime(), Time::unscaledDeltaTime());
        World::RunLateUpdate();
        for (auto* s : systems) s->Render();
        World::RunPostRender();
    }
    for (auto* s : systems) s->AfterFrame();
    World::EndOfFrame();
}

void Engine::SetApplicationPaused(bool paused) {
    auto& e = E();
    // Repeating the current value tells the world nothing.
    if (e.paused == paused) return;
    e.paused = paused;
    World::SetApplicationPaused(paused);
}

bool Engine::ApplicationPaused() {
    return E().paused;
}
void Engine::Quit() {
    E().quit = true;
}
bool Engine::QuitRequested() {
    return E().quit;
}

void Engine::RegisterCoreComponents() {
    RegisterAnimComponents();
}

void Engine::Reset() {
    World::Shutdown();
    routines::Clear();
    invokes::Clear();
    tween::KillAll();
    // Completions still pending run here instead of being dropped, after the world has shut down
    // but before the systems are forgotten.
    AsyncQueue::Drain();
    auto& e = E();
    e.systems.clear();
    e.frameStart = nullptr;
    e.paused = false;
    e.quit = false;
    Time::Reset();
    Input::Reset();
    RegisterCoreComponents();
}

}  // namespace sb
