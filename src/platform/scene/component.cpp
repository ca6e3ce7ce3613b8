#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/time/time.h"

namespace sb {

namespace {
struct Invocation {
    std::shared_ptr<bool> alive;
    Component* owner;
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

namespace invokes {
// Runs the delayed calls that are due (never in the frame they were made).
void Step() {
    auto& v = Invocations();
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
        if (now < inv.due - 1e-9) continue;
        *inv.alive = false;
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

bool InvokeHandle::Pending() const {
    return alive_ && *alive_;
}
void InvokeHandle::Cancel() {
    if (alive_) *alive_ = false;
}

Component::~Component() {
    routines::StopOwned(this);
    CancelInvokes();
    World::OnComponentGone(this);
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    World::OnComponentEnabledChanged(this);
}

RoutineHandle Component::StartRoutine(Routine r) {
    if (!owner_ || !owner_->activeInHierarchy() || IsDestroyPending()) return {};
    return routines::Start(this, std::move(r));
}

void Component::StopAllRoutines() {
    routines::StopOwned(this);
}

InvokeHandle Component::Invoke(std::function<void()> fn, float delay, TimeKind kind) {
    auto alive = std::make_shared<bool>(true);
    double now = kind == TimeKind::Scaled ? Time::time() : Time::unscaledTime();
    Invocations().push_back(
        {alive, this, Lifetime(), std::move(fn), now + delay, kind, Time::frameCount()});
    invokes_.push_back(alive);
    std::erase_if(invokes_, [](auto& a) { return !*a; });
    return InvokeHandle(alive);
}

void Component::CancelInvokes() {
    for (auto& a : invokes_) *a = false;
    invokes_.clear();
}

void Component::RegisterAnimEvent(const std::string& method,
                                  std::function<void(const AnimEventArg&)> fn) {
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
