#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sb {

// A service that takes part in the frame: input polling at its start, drawing near its end.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void PollInput() {}
    virtual void Render() {}
    virtual void AfterFrame() {}
};

// The frame loop. One frame: input, Start and Update, routines and delayed calls, value
// animations, animators, LateUpdate, rendering, after-render hooks, end-of-frame destruction and
// scene switch.
class Engine {
  public:
    static void AddSystem(FrameSystem* s);
    static void RemoveSystem(FrameSystem* s);
    static void Frame(double unscaledDt);
    static void SetApplicationPaused(bool paused);
    static bool ApplicationPaused();
    static void Quit();
    static bool QuitRequested();
    // A hook run at the start of each frame before input (the headless script feeds here).
    static void SetFrameStartHook(std::function<void()> hook);
    static void Reset();  // tests: drop every scene, routine, tween and system
    // Registers the component types of the engine core (Animator).
    static void RegisterCoreComponents();
};

}  // namespace sb
