#pragma once

#include <memory>

namespace sb {

struct WorldImpl;

// Base of everything that can be destroyed. Weak handles observe its lifetime, so a destroyed
// object reads as absent, never as a dangling pointer.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> Lifetime() const { return life_; }
    // Destroy() was called; the object goes away at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    // Alive and not about to be destroyed.
    bool IsAlive() const { return life_ && !destroyPending_; }

  protected:
    void MarkDestroyPending() { destroyPending_ = true; }
    void Expire() { life_.reset(); }

  private:
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    bool destroyPending_ = false;
    friend class World;
    friend class WorldFrame;
    friend struct WorldImpl;
};

// Observes an Object; get() is null once it is destroyed.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* p) : p_(p) {  // NOLINT: implicit on purpose
        if (p) life_ = p->Lifetime();
    }
    T* get() const { return life_.expired() ? nullptr : p_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    void reset() {
        p_ = nullptr;
        life_.reset();
    }

  private:
    T* p_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace sb
