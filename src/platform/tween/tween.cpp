/*
 * Moves one to four floats from a start to an end value over time, through getter and setter
 * functions. The makers at the end build a tween and put it on the active list, and Step advances
 * each listed tween once a frame. Killing or finishing a tween only marks it inactive; the end of
 * Step removes it from the list. Callbacks may therefore create or kill tweens while the list is
 * being walked.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/tween/internal/tween_step.h"

namespace sb {

namespace {
// Holds a shared reference to each tween, so it plays on even if the caller drops the returned
// one.
std::vector<TweenRef>& Active() {
    static std::vector<TweenRef> v;
    return v;
}
TweenRef Add(TweenRef t) {
    Active().push_back(t);
    return t;
}
}  // namespace

// The count is held to 1..4 because Apply works in an array of four. The end values are copied
// here, so the caller may pass a local array.
Tween::Tween(int n, Getter g, Setter s, const float* end, float duration)
    : n_(std::clamp(n, 1, 4)),
      get_(std::move(g)),
      set_(std::move(s)),
      duration_(duration < 0 ? 0 : duration) {
    for (int i = 0; i < n_; ++i) to_[i] = end[i];
}

Tween& Tween::SetEase(Ease e, float overshoot) {
    ease_ = e;
    overshoot_ = overshoot;
    return *this;
}
Tween& Tween::SetDelay(float s) {
    delay_ = s < 0 ? 0 : s;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // 0 counts as one run; a negative number repeats without end.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool u) {
    unscaled_ = u;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    hasTarget_ = target != nullptr;
    targetPtr_ = target;
    target_ = target ? target->Lifetime() : std::weak_ptr<void>{};
    return *this;
}
Tween& Tween::From(const float* start) {
    for (int i = 0; i < n_; ++i) from_[i] = start[i];
    // Keeps the first step from overwriting this start value with the getter's.
    hasFrom_ = true;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

bool Tween::TargetGone() const {
    // The weak pointer is tested first, so the raw one is followed only while the target exists.
    return hasTarget_ && (target_.expired() || targetPtr_->IsDestroyPending());
}

void Tween::Apply(float p) {
    if (!set_) return;
    // A yoyo's odd runs play the forward run backwards.
    bool back = loopType_ == LoopType::Yoyo && (loopDone_ % 2 == 1);
    float e = Evaluate(ease_, back ? 1 - p : p, overshoot_);
    float v[4];
    for (int i = 0; i < n_; ++i) {
        float a = from_[i], b = to_[i];
        if (loopType_ == LoopType::Incremental) {
            // Each run starts where the last one ended: from 0 to 10, the third run (loopDone_ 2)
            // shifts by 20 and goes from 20 to 30.
            float step = (to_[i] - from_[i]) * static_cast<float>(loopDone_);
            a += step;
            b += step;
        }
        v[i] = a + (b - a) * e;
    }
    set_(v);
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        // A tween killed before its first step has no start value yet, and Apply needs one.
        if (!started_ && !hasFrom_ && get_) get_(from_);
        started_ = true;
        if (!TargetGone()) {
            // Setting loopDone_ to the last run makes Apply(1) land where full play would end. A
            // yoyo of 2 loops gets loopDone_ 1, plays backwards and lands on its start value. An
            // endless tween is treated as in its first run and lands on the end value.
            if (loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0) {
                loopDone_ = loops_ - 1;
                Apply(1);
            } else {
                loopDone_ = loops_ > 0 ? loops_ - 1 : 0;
                Apply(1);
            }
        }
        // Cleared before the callback, so a Kill from inside it returns at once.
        active_ = false;
        if (onComplete_ && !TargetGone()) {
            // Run from a copy, so the callback may set another OnComplete without destroying the
            // function being executed.
            auto fn = onComplete_;
            fn();
        }
        return;
    }
    active_ = false;
}

bool Tween::Advance(float scaledDt, float unscaledDt) {
    if (!active_) return false;
    if (TargetGone()) {
        active_ = false;
        return false;
    }
    float dt = unscaled_ ? unscaledDt : scaledDt;
    // Frame times do not add up exactly: 60 frames of 1/60 s make a whole second.
    constexpr float kEps = 1e-5f;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kEps < delay_) return true;
        // Only the time beyond the delay counts as play: a delay of 0.5 reached at 0.53 leaves
        // 0.03. The max covers a delay that ended within kEps, slightly early.
        dt = std::max(0.0f, delayElapsed_ - delay_);
    }
    if (!started_) {
        started_ = true;
        // Read when play starts, not when the tween is made, so changes during the delay are taken
        // into account.
        if (!hasFrom_ && get_) get_(from_);
    }
    elapsed_ += dt;
    while (true) {
        // One long frame may finish several runs. With duration 0.5, endless loops and elapsed_
        // 1.2, the end is applied twice, 0.2 is left over, and progress 0.4 is applied.
        if (duration_ <= 0 || elapsed_ + kEps >= duration_) {
            Apply(1);
            ++loopDone_;
            if (loops_ < 0 || loopDone_ < loops_) {
                elapsed_ = duration_ <= 0 ? 0 : std::max(0.0f, elapsed_ - duration_);
                // A run without length is limited to one per frame; an endless one would otherwise
                // never leave this loop.
                if (duration_ <= 0) break;
                continue;
            }
            active_ = false;
            if (onUpdate_) onUpdate_();
            if (onComplete_) {
                auto fn = onComplete_;
                fn();
            }
            return false;
        }
        Apply(elapsed_ / duration_);
        break;
    }
    if (onUpdate_) onUpdate_();
    // Read after the callback, which may have killed the tween.
    return active_;
}

namespace tween {

// The other makers all end up here, so each tween joins the active list on creation.
TweenRef Vec(int n, Tween::Getter get, Tween::Setter set, const float* end, float duration) {
    return Add(std::make_shared<Tween>(n, std::move(get), std::move(set), end, duration));
}

TweenRef Float(std::function<float()> get, std::function<void(float)> set, float end,
               float duration) {
    return Vec(
        1, [get](float* v) { v[0] = get ? get() : 0; },
        [set](const float* v) {
            if (set) set(v[0]);
        },
        &end, duration);
}

TweenRef LocalMove(GameObject* o, Vec3 end, float duration) {
    float e[3] = {end.x, end.y, end.z};
    // The lambdas hold a weak reference, so they do nothing once the object is gone.
    Weak<GameObject> w(o);
    auto t = Vec(
        3,
        [w](float* v) {
            if (auto* g = w.get()) {
                auto p = g->transform().localPosition;
                v[0] = p.x, v[1] = p.y, v[2] = p.z;
            }
        },
        [w](const float* v) {
            if (auto* g = w.get()) g->transform().localPosition = {v[0], v[1], v[2]};
        },
        e, duration);
    t->SetTarget(o);
    return t;
}

TweenRef Move(GameObject* o, Vec3 end, float duration) {
    float e[3] = {end.x, end.y, end.z};
    Weak<GameObject> w(o);
    auto t = Vec(
        3,
        [w](float* v) {
            if (auto* g = w.get()) {
                auto p = g->WorldPosition();
                v[0] = p.x, v[1] = p.y, v[2] = p.z;
            }
        },
        [w](const float* v) {
            if (auto* g = w.get()) g->SetWorldPosition({v[0], v[1], v[2]});
        },
        e, duration);
    t->SetTarget(o);
    return t;
}

TweenRef Scale(GameObject* o, Vec3 end, float duration) {
    float e[3] = {end.x, end.y, end.z};
    Weak<GameObject> w(o);
    auto t = Vec(
        3,
        [w](float* v) {
            if (auto* g = w.get()) {
                auto s = g->transform().localScale;
                v[0] = s.x, v[1] = s.y, v[2] = s.z;
            }
        },
        [w](const float* v) {
            if (auto* g = w.get()) g->transform().localScale = {v[0], v[1], v[2]};
        },
        e, duration);
    t->SetTarget(o);
    return t;
}

TweenRef Scale(GameObject* o, float end, float duration) {
    return Scale(o, Vec3{end, end, end}, duration);
}

// Blends the plain number of degrees and does not seek the shorter way: 350 to 10 turns back
// through 180.
TweenRef Rotate(GameObject* o, float endDegrees, float duration) {
    Weak<GameObject> w(o);
    auto t = Float([w] { return w ? w->transform().localRotation : 0.0f; },
                   [w](float v) {
                       if (auto* g = w.get()) g->transform().localRotation = v;
                   },
                   endDegrees, duration);
    t->SetTarget(o);
    return t;
}

TweenRef DelayedCall(float delay, std::function<void()> fn) {
    float zero = 0;
    // With no setter and no duration only the delay matters: the first step that passes it
    // completes the tween and runs fn. No target is set, so no object's end cancels it.
    auto t = Vec(1, nullptr, nullptr, &zero, 0);
    t->SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(fn));
    return t;
}

int Kill(const Object* target, bool complete) {
    int n = 0;
    // Works on a copy because completion callbacks may add tweens and reallocate the list.
    auto snapshot = Active();
    for (auto& t : snapshot)
        if (t->IsActive() && t->hasTargetFor(target)) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

// While the tweens step, the list only grows: a tween that kills them all from a callback
// leaves them to the end of the step.
bool stepping = false;

void KillAll() {
    // Kill(false) runs no callbacks, so the list cannot change during this loop.
    for (auto& t : Active()) t->Kill(false);
    if (!stepping) Active().clear();
}

void Step(float scaledDt, float unscaledDt) {
    auto& v = Active();
    // Tweens added during this step lie beyond n and first advance in the next one.
    size_t n = v.size();
    stepping = true;
    // Completions may add tweens (and move the list), never drop one before the end.
    for (size_t i = 0; i < n; ++i) v[i]->Advance(scaledDt, unscaledDt);
    stepping = false;
    std::erase_if(v, [](const TweenRef& t) { return !t->IsActive(); });
}

// Tweens killed since the last Step are still counted until the next one removes them.
int Count() {
    return static_cast<int>(Active().size());
}

}  // namespace tween
}  // namespace sb
