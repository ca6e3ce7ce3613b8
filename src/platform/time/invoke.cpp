/*
 * Keeps one list of delayed calls and runs the due ones each frame. A list entry and its handle
 * share one bool: cancelling, running or losing the owner clears it, and Step then sweeps out the
 * cleared entries.
 */
#include "platform/time/invoke.h"

#include <cstdint>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/internal/time_feed.h"
#include "platform/time/time.h"

namespace sb {

namespace {
struct Invocation {
    std::shared_ptr<bool> alive;
    const Object* owner;
    // Expires with the owner, so it is tested before the raw pointer is followed.
    std::weak_ptr<void> life;
    std::function<void()> fn;
    double due;
    TimeKind kind;
    std::int64_t frame;
};
std::vector<Invocation>& Invocations() {
    static std::vector<Invocation> v;
    return v;
}
}  // namespace

bool InvokeHandle::Pending() const {
    return alive_ && *alive_;
}
void InvokeHandle::Cancel() {
    if (alive_) *alive_ = false;
}

namespace invokes {
// The owner must not be null: its lifetime is read here.
InvokeHandle Schedule(const Object* owner, std::function<void()> fn, float delay, TimeKind kind) {
    auto alive = std::make_shared<bool>(true);
    double now = kind == TimeKind::Scaled ? Time::time() : Time::unscaledTime();
    Invocations().push_back(
        {alive, owner, owner->Lifetime(), std::move(fn), now + delay, kind, Time::frameCount()});
    return InvokeHandle(alive);
}

// Runs the delayed calls that are due (never in the frame they were made).
void Step() {
    auto& v = Invocations();
    // Calls added during this pass lie beyond n and wait for the next Step.
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Invocation inv = v[i];  // the call may add more
        if (!*inv.alive) continue;
        if (inv.life.expired() || inv.owner->IsDestroyPending()) {
            *inv.alive = false;
            continue;
        }
        if (inv.frame == Time::frameCount()) continue;
        double now = inv.kind == TimeKind::Scaled ? Time::time() : Time::unscaledTime();
        // The slack absorbs rounding in the summed clock.
        if (now < inv.due - 1e-9) continue;
        *inv.alive = false;
        // The flag is already cleared, so Pending is false inside the call.
        inv.fn();
    }
    std::erase_if(v, [](const Invocation& i) { return !*i.alive; });
}
int Count() {
    return static_cast<int>(Invocations().size());
}
void Clear() {
    for (auto& i : Invocations()) *i.alive = false;
    Invocations().clear();
}
}  // namespace invokes

}  // namespace sb
