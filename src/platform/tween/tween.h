#pragma once

#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace sb {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

// Value animation of up to four floats. The start value is read from the getter when the tween
// starts (after its delay) unless From() gave one. Default ease: OutQuad.
class Tween {
  public:
    using Getter = std::function<void(float*)>;
    using Setter = std::function<void(const float*)>;
    Tween(int n, Getter g, Setter s, const float* end, float duration);

    Tween& SetEase(Ease e, float overshoot = kBackOvershoot);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetTarget(const Object* target);  // killed silently when the target is destroyed
    Tween& From(const float* start);
    Tween& From(float start) { return From(&start); }
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);

    // Kill: stops it; with complete, jumps to the end value and calls the completion first.
    void Kill(bool complete = false);
    bool IsActive() const { return active_; }
    float Elapsed() const { return elapsed_; }
    float Duration() const { return duration_; }

    // Engine side: advance; returns false once finished or killed.
    bool Advance(float scaledDt, float unscaledDt);
    bool TargetGone() const;
    bool hasTargetFor(const Object* t) const { return hasTarget_ && targetPtr_ == t; }

  private:
    void Apply(float progress);
    int n_;
    Getter get_;
    Setter set_;
    float from_[4]{}, to_[4]{};
    bool hasFrom_ = false, started_ = false, active_ = true;
    float duration_, delay_ = 0, elapsed_ = 0, delayElapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kBackOvershoot;
    int loops_ = 1, loopDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    std::weak_ptr<void> target_;
    const Object* targetPtr_ = nullptr;
    std::function<void()> onComplete_, onUpdate_;
};

using TweenRef = std::shared_ptr<Tween>;

namespace tween {
TweenRef Float(std::function<float()> get, std::function<void(float)> set, float end,
               float duration);
TweenRef Vec(int n, Tween::Getter get, Tween::Setter set, const float* end, float duration);
// Transform tweens (the object is the target).
TweenRef LocalMove(GameObject* o, Vec3 end, float duration);
TweenRef Move(GameObject* o, Vec3 end, float duration);  // world position
TweenRef Scale(GameObject* o, Vec3 end, float duration);
TweenRef Scale(GameObject* o, float end, float duration);
TweenRef Rotate(GameObject* o, float endDegrees, float duration);
// A call after a delay, as a tween (scaled time unless SetUnscaled).
TweenRef DelayedCall(float delay, std::function<void()> fn);
// Kills every tween whose target is `target`; returns how many.
int Kill(const Object* target, bool complete = false);
void KillAll();
int Count();
}  // namespace tween

}  // namespace sb
