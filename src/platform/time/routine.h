#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace sb {

class Object;

// A routine is a C++20 coroutine owned by a component:
//
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
//
// Awaitables: WaitForSeconds (scaled time), WaitForSecondsRealtime (unscaled), NextFrame,
// WaitUntil(pred), and another Routine (runs it to its end first).
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> ready;  // set while suspended; null means resume next step
        Handle child;                 // a nested routine being awaited
        std::int64_t suspendFrame = -1;
        bool done = false;
        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    Handle h_{};
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred && pred(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Handle of a started routine.
class RoutineHandle {
  public:
    struct State;
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<State> s) : s_(std::move(s)) {}
    bool Running() const;
    void Stop();

  private:
    std::shared_ptr<State> s_;
};

// The scheduler (engine side).
namespace routines {
RoutineHandle Start(Object* owner, Routine r);
void StopOwned(const Object* owner);
int Count();
}  // namespace routines

}  // namespace sb
