#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace sb {

// Multicast event. Raising works on a snapshot: handlers added during a raise wait for the next
// one; a handler removed during a raise (itself or another) is not called after its removal. A
// handler whose owner is destroyed is dropped.
template <class... Args>
class EventT {
  public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Fn fn) { return AddImpl(std::move(fn), nullptr); }
    // The handler stops being called once `owner` is destroyed (or pending destruction).
    Id Add(const Object* owner, Fn fn) { return AddImpl(std::move(fn), owner); }
    void Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->id == id) {
                *it->live = false;
                entries_.erase(it);
                return;
            }
    }
    void Clear() {
        for (auto& e : entries_) *e.live = false;
        entries_.clear();
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!*e.live) continue;
            if (e.owned) {
                auto life = e.owner.lock();
                if (!life || e.ownerPending()) {
                    Remove(e.id);
                    continue;
                }
            }
            e.fn(args...);
        }
    }

  private:
    struct Entry {
        Id id;
        Fn fn;
        std::weak_ptr<void> owner;
        bool owned;
        std::shared_ptr<bool> live;
        const Object* ownerPtr;
        bool ownerPending() const { return ownerPtr && ownerPtr->IsDestroyPending(); }
    };
    Id AddImpl(Fn fn, const Object* owner) {
        Id id = ++next_;
        entries_.push_back({id, std::move(fn), owner ? owner->Lifetime() : std::weak_ptr<void>{},
                            owner != nullptr, std::make_shared<bool>(true), owner});
        return id;
    }

  private:
    std::vector<Entry> entries_;
    Id next_ = 0;
};

using Event = EventT<>;

}  // namespace sb
