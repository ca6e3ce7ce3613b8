#include "platform/loop/engine.h"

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
    std::function<void()> frameStart;
};
EngineState& E() {
    static EngineState e;
    return e;
}

// The scene's components hear the application go to the background and return.
const bool kPauseWired = (systems::SetPauseListener(World::SetApplicationPaused), true);
}  // namespace

void Engine::SetFrameStartHook(std::function<void()> hook) {
    E().frameStart = std::move(hook);
}

void Engine::Frame(double unscaledDt) {
    auto& e = E();
    // In the background nothing ticks: no game time passes.
    Time::BeginFrame(systems::ApplicationPaused() ? 0.0 : unscaledDt, unscaledDt);
    Input::BeginFrame();
    if (e.frameStart) e.frameStart();
    auto frameSystems = systems::All();
    for (auto* s : frameSystems) s->PollInput();
    AsyncQueue::Pump(Time::frameCount());
    // The script or the window may have sent the application to the background just now.
    if (!systems::ApplicationPaused()) {
        World::RunStarts();
        World::RunUpdate();
        routines::Step();
        invokes::Step();
        tween::Step(Time::deltaTime(), Time::unscaledDeltaTime());
        animators::Step(Time::deltaTime(), Time::unscaledDeltaTime());
        World::RunLateUpdate();
        for (auto* s : frameSystems) s->Render();
        World::RunPostRender();
    }
    for (auto* s : frameSystems) s->AfterFrame();
    World::EndOfFrame();
}

void Engine::RegisterCoreComponents() {
    RegisterAnimComponents();
}

void Engine::Reset() {
    World::Shutdown();
    routines::Clear();
    invokes::Clear();
    tween::KillAll();
    AsyncQueue::Drain();
    systems::Reset();
    E().frameStart = nullptr;
    Time::Reset();
    Input::Reset();
    RegisterCoreComponents();
}

}  // namespace sb
