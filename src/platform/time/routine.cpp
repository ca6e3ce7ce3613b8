/*
 * Runs coroutines as routines that are resumed from a per-frame step. Start runs a routine up to
 * its first wait, each awaitable stores its wake-up test in the promise, and Step resumes those
 * whose test passes. The list and the handles share one State per routine, and its flags decide
 * when the coroutine frame may be destroyed.
 */
#include "platform/time/routine.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/time/internal/time_feed.h"
#include "platform/time/time.h"

namespace sb {

struct RoutineHandle::State {
    Routine::Handle h;
    Object* owner = nullptr;
    std::weak_ptr<void> life;
    bool stopped = false;
    // True while the coroutine is executing; its frame must not be destroyed then, so a stop only
    // sets stopped.
    bool running = false;
    bool finished = false;
};

namespace {
std::vector<std::shared_ptr<RoutineHandle::State>>& List() {
    static std::vector<std::shared_ptr<RoutineHandle::State>> l;
    return l;
}

void Suspend(Routine::Handle h, std::function<bool()> ready) {
    h.promise().ready = std::move(ready);
    h.promise().suspendFrame = Time::frameCount();
}

// Resumes h (or its innermost awaited child) when its wait is over. True once h has finished.
bool StepHandle(Routine::Handle h) {
    auto& p = h.promise();
    if (p.done) return true;
    // While a child is awaited only the child is stepped. Once it ends, the parent goes on in the
    // same frame.
    if (p.child) {
        if (!StepHandle(p.child)) return false;
        p.child.destroy();
        // Cleared before the resume, since the parent may at once await another routine and store
        // it here.
        p.child = {};
        h.resume();
        return p.done;
    }
    if (p.suspendFrame == Time::frameCount()) return false;  // never twice in one frame
    if (p.ready && !p.ready()) return false;
    // Cleared first, because the resumed code may store the test of its next wait.
    p.ready = nullptr;
    h.resume();
    return p.done;
}

// A component on an inactive game object counts as gone, so its routine is ended for good, not
// paused. Routines without an owner are never gone.
bool OwnerGone(const RoutineHandle::State& s) {
    if (!s.owner) return false;
    if (s.life.expired() || s.owner->IsDestroyPending()) return true;
    auto* c = dynamic_cast<Component*>(s.owner);
    return c && c->gameObject() && !c->gameObject()->activeInHierarchy();
}

void Finish(RoutineHandle::State& s) {
    // Destroying the frame also destroys an awaited child, through the promise's destructor.
    if (s.h) s.h.destroy();
    s.h = {};
    s.finished = true;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // A parent awaiting this routine carries on as if it had ended normally.
    done = true;
    log::Error("routine ended by an exception");
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    child.resume();  // a nested routine starts at once, like a started one
    if (child.promise().done) {
        child.destroy();
        // False resumes the parent at once, so a child that never waits costs no frame.
        return false;
    }
    parent.promise().child = child;
    parent.promise().suspendFrame = Time::frameCount();
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    double until = Time::time() + seconds - 1e-9;
    Suspend(h, [until] { return Time::time() >= until; });
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    double until = Time::unscaledTime() + seconds - 1e-9;
    Suspend(h, [until] { return Time::unscaledTime() >= until; });
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, nullptr);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    // An empty pred leaves no test, so the wait then ends on the next frame.
    Suspend(h, pred);
}

bool RoutineHandle::Running() const {
    return s_ && !s_->finished && !s_->stopped;
}

void RoutineHandle::Stop() {
    if (!s_ || s_->finished) return;
    s_->stopped = true;
    // A routine that stops itself is still executing; Start or Step destroys it once it has
    // suspended.
    if (!s_->running) Finish(*s_);
}

namespace routines {

RoutineHandle Start(Object* owner, Routine r) {
    if (!r.valid()) return {};
    auto s = std::make_shared<RoutineHandle::State>();
    s->h = r.Release();
    s->owner = owner;
    if (owner) s->life = owner->Lifetime();
    // Listed before its first run, so that StopOwned called from within that run finds it.
    List().push_back(s);
    // Runs at once up to its first wait.
    s->running = true;
    s->h.resume();
    s->running = false;
    if (s->stopped || s->h.promise().done) Finish(*s);
    return RoutineHandle(s);
}

void StopOwned(const Object* owner) {
    for (auto& s : List())
        if (s->owner == owner && !s->finished) {
            s->stopped = true;
            if (!s->running) Finish(*s);
        }
}

void Step() {
    auto& list = List();
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // The copy keeps the state alive if the resumed routine starts others and the list
        // reallocates.
        auto s = list[i];
        if (s->finished) continue;
        if (s->stopped || OwnerGone(*s)) {
            s->stopped = true;
            if (!s->running) Finish(*s);
            continue;
        }
        s->running = true;
        bool done = StepHandle(s->h);
        s->running = false;
        if (done || s->stopped) Finish(*s);
    }
    std::erase_if(list, [](const auto& s) { return s->finished; });
}

int Count() {
    int c = 0;
    for (auto& s : List())
        if (!s->finished) ++c;
    return c;
}

void Clear() {
    for (auto& s : List()) {
        if (!s->running)
            Finish(*s);
        else
            s->stopped = true;
    }
    List().clear();
}

}  // namespace routines
}  // namespace sb
