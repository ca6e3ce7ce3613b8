/*
 * Implements the parts of a component that outlive a single call: its enabled state, routines,
 * delayed calls and animation event handlers. Routines and delayed calls are started with the
 * component as owner, and the destructor stops both before telling the world that the component is
 * gone.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/internal/world_frame.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"

namespace sb {

Component::~Component() {
    routines::StopOwned(this);
    CancelInvokes();
    WorldFrame::OnComponentGone(this);
}

// Reaching this default clears the hook's bit, 0b111 to 0b110 here; an override that calls it
// clears the bit too.
void Component::Update() {
    hooks_ &= static_cast<std::uint8_t>(~1u);
}
void Component::LateUpdate() {
    hooks_ &= static_cast<std::uint8_t>(~2u);
}
void Component::OnPostRender() {
    hooks_ &= static_cast<std::uint8_t>(~4u);
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    WorldFrame::OnComponentEnabledChanged(this);
}

// Gives an empty handle, and the routine never starts, when there is no owner, the object is
// inactive or destruction is pending.
RoutineHandle Component::StartRoutine(Routine r) {
    if (!owner_ || !owner_->activeInHierarchy() || IsDestroyPending()) return {};
    return routines::Start(this, std::move(r));
}

void Component::StopAllRoutines() {
    routines::StopOwned(this);
}

InvokeHandle Component::Invoke(std::function<void()> fn, float delay, TimeKind kind) {
    InvokeHandle h = invokes::Schedule(this, std::move(fn), delay, kind);
    invokes_.push_back(h);
    // Finished calls are dropped on each new one, so the list does not grow with every Invoke.
    std::erase_if(invokes_, [](const InvokeHandle& i) { return !i.Pending(); });
    return h;
}

void Component::CancelInvokes() {
    for (auto& h : invokes_) h.Cancel();
    invokes_.clear();
}

void Component::RegisterAnimEvent(const std::string& method,
                                  std::function<void(const AnimEventArg&)> fn) {
    // Registering a name again replaces its handler, so each name is held once and dispatch can
    // stop at the first match.
    for (auto& [m, f] : animEvents_)
        if (m == method) {
            f = std::move(fn);
            return;
        }
    animEvents_.emplace_back(method, std::move(fn));
}

bool Component::HandlesAnimEvent(std::string_view method) const {
    return std::any_of(animEvents_.begin(), animEvents_.end(),
                       [&](auto& p) { return p.first == method; });
}

bool Component::DispatchAnimEvent(std::string_view method, const AnimEventArg& arg) {
    for (auto& [m, f] : animEvents_)
        if (m == method) {
            auto fn = f;  // the handler may re-register
            fn(arg);
            return true;
        }
    return false;
}

GameObject* FindObject(std::string_view nameOrPath) {
    return World::Find(nameOrPath);
}

}  // namespace sb
