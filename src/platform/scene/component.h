#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/time/invoke.h"
#include "platform/time/routine.h"

namespace sb {

struct WorldImpl;

class Settings;
struct AnimValue;

// Argument of an animation event, as the clip gives it.
struct AnimEventArg {
    std::string s;
    float f = 0;
    int i = 0;
};

// Behaviour attached to a GameObject. Hooks follow the engine's frame order: Awake when the
// object first becomes active (after its scene has been built and configured), OnEnable on each
// activation, Start before the component's first Update, Update, LateUpdate, OnPostRender after
// the frame is drawn, OnDisable, OnDestroy, OnApplicationPause when the app goes to the
// background (true) and returns (false).
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& name() const { return owner_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

    // Settings and bindings. A parent is configured before its children, so what the
    // children's own settings place (positions, sizes, active flags) is not there yet.
    virtual void Configure(const Settings&) {}
    // Once every component of the load is configured, deepest first and before anything wakes:
    // the place to read the subtree's layout (resting positions, sizes).
    virtual void OnSubtreeConfigured() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world calls these only on components that override them: the first call of one
    // that does not takes the component off that hook's list.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnPostRender();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Animated properties other than the transform's (colour, alpha, sprite, a UI rect's
    // position): return true when this component took the value.
    virtual bool ApplyAnimProperty(const AnimValue&) { return false; }

    // Routines: start runs the routine at once up to its first wait. They stop when this
    // component is destroyed, when its object is deactivated, or through the handle.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle& h) { h.Stop(); }
    void StopAllRoutines();

    // Delayed calls, cancelled with this component.
    InvokeHandle Invoke(std::function<void()> fn, float delaySeconds,
                        TimeKind kind = TimeKind::Scaled);
    void CancelInvokes();

    // Animation events: clips call methods of the animated object's components by name.
    void RegisterAnimEvent(const std::string& method, std::function<void(const AnimEventArg&)> fn);
    bool HandlesAnimEvent(std::string_view method) const;
    bool DispatchAnimEvent(std::string_view method, const AnimEventArg& arg);

  private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    int slot_ = -1;
    // Per frame hook (Update, LateUpdate, OnPostRender): the place in its list, and whether the
    // hook may be overridden (cleared by the default one).
    int hookSlot_[3] = {-1, -1, -1};
    std::uint8_t hooks_ = 0b111;
    std::uint32_t kinds_ = 0;  // World::RegisterKind's bits this component answers to
    std::vector<std::pair<std::string, std::function<void(const AnimEventArg&)>>> animEvents_;
    std::vector<InvokeHandle> invokes_;
    template <class T>
    friend void MarkHooks(Component* c);
    friend class GameObject;
    friend class World;
    friend class WorldFrame;
    friend struct WorldImpl;
};

// Marks the frame hooks that T overrides, read off its declarations: the world never walks a
// component for a hook it leaves alone. Whoever makes a component of a known type calls it.
template <class T>
void MarkHooks(Component* c) {
    using Hook = void (Component::*)();
    c->hooks_ =
        static_cast<std::uint8_t>((std::is_same_v<decltype(&T::Update), Hook> ? 0 : 1) |
                                  (std::is_same_v<decltype(&T::LateUpdate), Hook> ? 0 : 2) |
                                  (std::is_same_v<decltype(&T::OnPostRender), Hook> ? 0 : 4));
}

// Global finds over the active and persistent scenes.
GameObject* FindObject(std::string_view nameOrPath);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace sb
