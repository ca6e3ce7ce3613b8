#pragma once

#include <functional>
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

// The engine's system interface, at the bottom of its layers: the services that take part in
// each frame, the quit request and the application's pause flag. The frame loop
// (platform/loop/internal/engine.h) drives the systems and tells the scene about pauses.
namespace systems {
void Add(FrameSystem* s);
void Remove(FrameSystem* s);
const std::vector<FrameSystem*>& All();
void Quit();
bool QuitRequested();
// Sets the flag and, when it changes, tells the listener (the frame loop).
void SetApplicationPaused(bool paused);
bool ApplicationPaused();
void SetPauseListener(std::function<void(bool)> listener);
// Drops every system and clears both flags (the listener stays).
void Reset();
}  // namespace systems

}  // namespace sb
