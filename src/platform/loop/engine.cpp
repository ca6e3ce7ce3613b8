/*
 * Runs one frame of the game in a fixed order and tears the engine state down for a fresh start.
 * Time and input open the frame, then the start hook and each system's polling feed it, and only
 * then do scene, routines, tweens and animators step. The start hook is the only state kept here.
 */
#include "platform/loop/internal/engine.h"

#include <algorithm>

#include "platform/anim/anim_components.h"
#include "platform/anim/animator.h"
#include "platform/anim/internal/animator_step.h"
#include "platform/core/async_queue.h"
#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"
#include "platform/scene/component.h"
#include "platform/scene/internal/world_frame.h"
#include "platform/scene/world.h"
#include "platform/time/internal/time_feed.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"
#include "platform/tween/internal/tween_step.h"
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
const bool kPauseWired = (systems::SetPauseListener(WorldFrame::SetApplicationPaused), true);
}  // namespace

// Replaces the earlier hook; an empty one turns it off, since Frame tests it before the call.
void Engine::SetFrameStartHook(std::function<void()> hook) {
    E().frameStart = std::move(hook);
}

// The pause is read twice: a frame of 0.016 begun in the background gets 0.0 and 0.016, while one
// paused during polling keeps its delta but skips the updates and rendering.
void Engine::Frame(double unscaledDt) {
    auto& e = E();
    // In the background nothing ticks: no game time passes.
    TimeFeed::BeginFrame(systems::ApplicationPaused() ? 0.0 : unscaledDt, unscaledDt);
    InputFeed::BeginFrame();
    // Runs after InputFeed::BeginFrame so that what the hook feeds belongs to this frame.
    if (e.frameStart) e.frameStart();
    auto frameSystems = systems::All();
    for (auto* s : frameSystems) s->PollInput();
    AsyncQueue::Pump(Time::frameCount());
    // The script or the window may have sent the application to the background just now.
    if (!systems::ApplicationPaused()) {
        WorldFrame::RunStarts();
        WorldFrame::RunUpdate();
        routines::Step();
        invokes::Step();
        tween::Step(Time::deltaTime(), Time::unscaledDeltaTime());
        animators::Step(Time::deltaTime(), Time::unscaledDeltaTime());
        WorldFrame::RunLateUpdate();
        for (auto* s : frameSystems) s->Render();
        WorldFrame::RunPostRender();
    }
    // Runs in the background too, as do polling, the async queue and EndOfFrame.
    for (auto* s : frameSystems) s->AfterFrame();
    WorldFrame::EndOfFrame();
}

void Engine::RegisterCoreComponents() {
    RegisterAnimComponents();
}

// Drops the hook and the systems as well, so the caller must set both again before the next Frame.
void Engine::Reset() {
    WorldFrame::Shutdown();
    routines::Clear();
    invokes::Clear();
    tween::KillAll();
    AsyncQueue::Drain();
    systems::Reset();
    E().frameStart = nullptr;
    TimeFeed::Reset();
    InputFeed::Reset();
    RegisterCoreComponents();
}

}  // namespace sb
