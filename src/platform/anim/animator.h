#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/scene/component.h"

namespace sb {

// Plays named states, each a clip, on its object and children, and calls the clips' events on
// the components of its own object by method name, in time order (several crossed in one frame
// fire in order; a state change during an event drops the rest of the old clip's events).
//
// Settings: {"states":{"idle":"pitcher/idle","throw":{"clip":"pitcher/throw","next":"idle"}},
//            "default":"idle","speed":1,"unscaled":false}
class Animator : public Component {
  public:
    struct State {
        std::string clipName;
        std::shared_ptr<const AnimClip> clip;
        std::string next;  // state entered when a non-looping clip ends
        float speed = 1;
    };

    ~Animator() override;
    void Configure(const Settings& s) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A state already playing goes on.
    void Play(std::string_view state);
    // Restart from a normalised time (the base layer is the only layer).
    void Play(std::string_view state, int layer, float normalizedTime);
    void SetSpeed(float s) { speed_ = s; }
    float speed() const { return speed_; }
    void SetUnscaled(bool u) { unscaled_ = u; }
    const std::string& CurrentState() const { return current_; }
    bool IsInState(std::string_view s) const { return current_ == s; }
    float NormalizedTime() const;
    bool HasState(std::string_view s) const { return states_.count(std::string(s)) > 0; }
    // States can also be added in code (tests, generated objects).
    bool AddState(const std::string& name, const std::string& clipName,
                  const std::string& next = "");

    // A line for each clip event of its states that no component on its object receives (the
    // components register their events when they wake). Logged once when it starts.
    std::vector<std::string> UnreceivedEvents() const;

    // Engine side: advance by the frame's time and fire crossed events.
    void Advance(float scaledDt, float unscaledDt);

  private:
    void Enter(const std::string& state, float normalizedTime);
    void ApplyPose(float t);
    void FireEvents(float from, float to, bool includeFrom);

    std::map<std::string, State, std::less<>> states_;
    std::string default_, current_;
    State* cur_ = nullptr;
    float time_ = 0;
    bool fresh_ = false;
    float speed_ = 1;
    bool unscaled_ = false;
    std::uint64_t generation_ = 0;
    // Each track's object, found again only when paths may have changed.
    std::vector<Weak<GameObject>> targets_;
    const AnimClip* targetsClip_ = nullptr;
    std::uint64_t targetsVersion_ = 0;
};

}  // namespace sb
