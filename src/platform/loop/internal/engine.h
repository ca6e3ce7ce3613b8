#pragma once

#include <functional>

#include "platform/core/system.h"

namespace sb {

// The frame loop (engine side: the runner, tests and tools drive it). One frame: input, Start and
// Update, routines and delayed calls, value animations, animators, LateUpdate, rendering,
// after-render hooks, end-of-frame destruction and scene switch.
class Engine {
  public:
    static void AddSystem(FrameSystem* s) { systems::Add(s); }
    static void RemoveSystem(FrameSystem* s) { systems::Remove(s); }
    static void Frame(double unscaledDt);
    static void SetApplicationPaused(bool paused) { systems::SetApplicationPaused(paused); }
    static bool ApplicationPaused() { return systems::ApplicationPaused(); }
    static void Quit() { systems::Quit(); }
    static bool QuitRequested() { return systems::QuitRequested(); }
    // A hook run at the start of each frame before input (the headless script feeds here).
    static void SetFrameStartHook(std::function<void()> hook);
    static void Reset();  // tests: drop every scene, routine, tween and system
    // Registers the component types of the engine core (Animator).
    static void RegisterCoreComponents();
};

}  // namespace sb
