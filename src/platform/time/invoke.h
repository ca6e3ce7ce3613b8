#pragma once

#include <functional>
#include <memory>

namespace sb {

class Object;

enum class TimeKind { Scaled, Unscaled };

// Handle of a delayed call.
class InvokeHandle {
  public:
    InvokeHandle() = default;
    explicit InvokeHandle(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    bool Pending() const;
    void Cancel();

  private:
    std::shared_ptr<bool> alive_;
};

// Delayed calls: each runs once its delay has passed on scaled or unscaled time, never in the
// frame it was made, and is dropped with its owner. Components schedule them with Invoke.
namespace invokes {
InvokeHandle Schedule(const Object* owner, std::function<void()> fn, float delaySeconds,
                      TimeKind kind);
int Count();
}  // namespace invokes

}  // namespace sb
