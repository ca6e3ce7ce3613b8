/*
 * Drives clip playback: Step goes through the enabled animators, and each Advance moves the
 * state's time, fires the events it crossed and writes the sampled tracks to their targets. State
 * changes go through Enter, which raises generation_; Advance and FireEvents compare it with a
 * saved copy to notice that an event handler switched state. OnEnable puts an animator in the
 * shared playing list, and OnDisable, OnDestroy and the destructor take it out.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/anim/internal/animator_step.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/scene/settings.h"

namespace sb {

namespace {
// Holds plain pointers and owns nothing, so an animator has to be erased before its memory goes.
std::vector<Animator*>& Playing() {
    static std::vector<Animator*> v;
    return v;
}

// Needs at least one key, which clips::Parse ensures. Picks the last key at or before the time, so
// of two keys with equal times the later wins. Before the first key, after the last and on step
// tracks the key's value is held; otherwise it is blended: keys 0 at 0 s and 10 at 0.5 s, sampled
// at 0.2 s, give u = 0.4 and the value 4.
void Sample(const AnimTrack& t, float time, AnimValue& out) {
    out.prop = t.prop;
    out.n = t.n;
    const auto& k = t.keys;
    size_t i = 0;
    while (i + 1 < k.size() && k[i + 1].t <= time) ++i;
    if (t.prop == AnimProp::Sprite) {
        out.sprite = k[i].s;
        return;
    }
    if (t.step || i + 1 >= k.size() || time <= k[i].t) {
        for (int c = 0; c < 4; ++c) out.v[c] = k[i].v[c];
        return;
    }
    float span = k[i + 1].t - k[i].t;
    float u = span > 0 ? (time - k[i].t) / span : 1;
    for (int c = 0; c < 4; ++c) out.v[c] = k[i].v[c] + (k[i + 1].v[c] - k[i].v[c]) * u;
}
}  // namespace

namespace animators {
void Step(float scaledDt, float unscaledDt) {
    // Iterating over a copy survives changes to the list, and the lookup in the live list skips an
    // animator that an earlier one disabled or destroyed. One enabled during the step first
    // advances in the next.
    auto list = Playing();  // events may enable or disable animators
    for (Animator* a : list)
        if (std::find(Playing().begin(), Playing().end(), a) != Playing().end())
            a->Advance(scaledDt, unscaledDt);
}
}  // namespace animators

void Animator::Configure(const Settings& s) {
    speed_ = s.Float("speed", 1);
    unscaled_ = s.Bool("unscaled", false);
    default_ = s.String("default");
    if (s.Has("states")) {
        const auto& st = s.raw()["states"];
        if (!st.is_object()) {
            s.Fail("\"states\" is not an object");
            return;
        }
        for (auto it = st.begin(); it != st.end(); ++it) {
            State state;
            if (it.value().is_string()) {
                state.clipName = it.value().get<std::string>();
            } else if (it.value().is_object() && it.value().contains("clip") &&
                       it.value()["clip"].is_string()) {
                state.clipName = it.value()["clip"].get<std::string>();
                state.next = it.value().value("next", std::string());
                state.speed = it.value().value("speed", 1.0f);
            } else {
                s.Fail("state '" + it.key() + "' needs a clip");
                return;
            }
            state.clip = clips::Load(state.clipName);
            if (!state.clip) {
                s.Fail("state '" + it.key() + "': clip '" + state.clipName +
                       "' could not be loaded");
                return;
            }
            // Map nodes do not move, so cur_ stays valid while further states are added.
            states_[it.key()] = std::move(state);
        }
    }
    if (!default_.empty() && !states_.count(default_))
        s.Fail("default state '" + default_ + "' is not a state");
}

// When the clip cannot be loaded, the states stay as they were. An existing name is replaced.
bool Animator::AddState(const std::string& name, const std::string& clipName,
                        const std::string& next) {
    State st;
    st.clipName = clipName;
    st.next = next;
    st.clip = clips::Load(clipName);
    if (!st.clip) return false;
    states_[name] = std::move(st);
    return true;
}

void Animator::Awake() {
    // If Play was called before waking, current_ is already set and the default does not override
    // it.
    if (!default_.empty() && current_.empty()) Enter(default_, 0);
}

void Animator::OnEnable() {
    // A second entry in the list would advance this animator twice per step.
    if (std::find(Playing().begin(), Playing().end(), this) == Playing().end())
        Playing().push_back(this);
}

std::vector<std::string> Animator::UnreceivedEvents() const {
    std::vector<std::string> out;
    for (auto& [name, st] : states_)
        for (size_t i = 0; i < st.clip->events.size(); ++i) {
            // The index counts events in time order, as Parse sorted them, so it can differ from
            // the position in the file.
            const auto& e = st.clip->events[i];
            bool handled = false;
            for (auto& c : gameObject()->components())
                if (c->HandlesAnimEvent(e.method)) handled = true;
            if (!handled)
                out.push_back(Str("clips/", st.clipName, ".json: event #", i, " calls '", e.method,
                                  "', which nothing on '", gameObject()->Path(), "' receives"));
        }
    return out;
}

void Animator::Start() {
    // A clip event nobody on this object receives is a content error worth a clear line.
    for (const std::string& m : UnreceivedEvents()) log::Error(m);
}

void Animator::Play(std::string_view state) {
    // This also holds for a clip that has ended but has no next state: only the overload with a
    // time restarts it.
    if (current_ == state) return;
    Play(state, 0, 0);
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
    std::string s(state);
    if (!states_.count(s)) {
        log::Error(Str("animator on '", gameObject() ? gameObject()->Path() : "?",
                       "' has no state '", s, "'"));
        return;
    }
    Enter(s, normalizedTime);
}

float Animator::NormalizedTime() const {
    // With no state or a zero-length clip the answer is 1, which also avoids dividing by zero.
    if (!cur_ || cur_->clip->length <= 0) return 1;
    return time_ / cur_->clip->length;
}

// Neither poses nor fires anything; the next Advance does. A normalised 0.25 in a 2 s clip starts
// at 0.5 s. fresh_ lets that first Advance include events lying exactly on the start time.
void Animator::Enter(const std::string& state, float normalizedTime) {
    current_ = state;
    cur_ = &states_[state];
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * cur_->clip->length;
    fresh_ = true;
    ++generation_;
}

// Covers times after from up to and including to, plus from itself if includeFrom is set. An event
// at 0.5 thus fires in the step 0.4 to 0.5 and not again in 0.5 to 0.6.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    std::uint64_t gen = generation_;
    auto clip = cur_->clip;  // keeps it alive through a state change
    for (const auto& e : clip->events) {
        if (generation_ != gen)
            return;  // a handler changed the state: the old clip's rest is dropped
        if (e.time < from || e.time > to || (!includeFrom && e.time == from)) continue;
        trace::Emit("anim", {{"object", gameObject()->name()}, {"method", e.method}});
        AnimEventArg arg{e.s, e.f, e.i};
        bool handled = false;
        // Copy: a handler may add or remove components.
        std::vector<Weak<Component>> comps;
        for (auto& c : gameObject()->components()) comps.emplace_back(c.get());
        for (auto& w : comps) {
            Component* c = w.get();
            if (c && !c->IsDestroyPending() && c->DispatchAnimEvent(e.method, arg)) handled = true;
        }
        if (!handled)
            log::Error(Str("clips/", clip->name, ".json: nothing on '", gameObject()->Path(),
                           "' receives '", e.method, "'"));
        // The handler may have switched off the object or destroyed this animator; the remaining
        // events are then dropped.
        if (!gameObject()->activeInHierarchy() || IsDestroyPending()) return;
    }
}

void Animator::ApplyPose(float t) {
    const AnimClip* clip = cur_->clip.get();
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
        const auto& tr = clip->tracks[i];
        // A track applied may make, move or remove objects: look again before the next.
        if (targetsClip_ != clip || targetsVersion_ != GameObject::PathsVersion()) {
            // Refilled for the whole clip at once, so targets_[i] always belongs to tracks[i].
            targets_.clear();
            for (const auto& each : clip->tracks)
                targets_.emplace_back(each.path.empty() ? gameObject()
                                                        : gameObject()->Find(each.path));
            targetsClip_ = clip;
            targetsVersion_ = GameObject::PathsVersion();
        }
        GameObject* target = targets_[i].get();
        if (!target) continue;
        AnimValue v;
        Sample(tr, t, v);
        bool taken = false;
        // Each component is offered the value, even after one has taken it. The transform is
        // written only when none did.
        for (auto& c : target->components())
            if (c->ApplyAnimProperty(v)) taken = true;
        if (taken) continue;
        auto& xf = target->transform();
        switch (v.prop) {
            case AnimProp::Position:
                xf.localPosition.x = v.v[0];
                xf.localPosition.y = v.v[1];
                // Two-value position tracks leave the object's depth alone.
                if (v.n == 3) xf.localPosition.z = v.v[2];
                break;
            case AnimProp::Scale:
                xf.localScale.x = v.v[0];
                xf.localScale.y = v.v[1];
                break;
            case AnimProp::Rotation:
                xf.localRotation = v.v[0];
                break;
            case AnimProp::Active:
                target->SetActive(v.v[0] > 0.5f);
                break;
            default:
                break;
        }
    }
}

void Animator::Advance(float scaledDt, float unscaledDt) {
    // Destroyed earlier this frame (a ball hit in Update): its receivers are gone already.
    if (!cur_ || !isActiveAndEnabled() || IsDestroyPending()) return;
    // The two speeds multiply: a 0.02 s frame at animator speed 2 and state speed 0.5 advances
    // 0.02 s.
    float d = (unscaled_ ? unscaledDt : scaledDt) * speed_ * cur_->speed;
    const AnimClip& clip = *cur_->clip;
    std::uint64_t gen = generation_;
    bool fresh = fresh_;
    fresh_ = false;
    float from = time_;
    float to = time_ + d;
    if (clip.loop && clip.length > 0) {
        // Wrapping fires in two parts: with length 1, time 0.9 and a step of 0.3, first the events
        // from 0.9 to 1, then those from 0 to 0.2. The second part includes 0, as the new round
        // has not fired it yet.
        if (to >= clip.length) {
            FireEvents(from, clip.length, fresh);
            // time_ now belongs to the state the handler entered and must not be overwritten.
            if (generation_ != gen) return;
            float rest = std::fmod(to - clip.length, clip.length);
            time_ = rest;
            FireEvents(0, rest, true);
        } else {
            time_ = to;
            FireEvents(from, to, fresh);
        }
    } else {
        // A finished clip keeps its last pose without repeating its events or entering next again.
        // A state just entered at its very end is not counted as finished, so its events at that
        // time still fire.
        bool wasEnded = from >= clip.length && !fresh;
        to = std::min(to, clip.length);
        time_ = to;
        if (!wasEnded) FireEvents(from, to, fresh);
        if (generation_ != gen) return;
        if (!wasEnded && time_ >= clip.length && !cur_->next.empty()) {
            // Applies the final pose before leaving, since the next clip may not animate the same
            // properties. The next state starts at 0, and its own first pose comes with the next
            // Advance.
            ApplyPose(time_);
            Enter(cur_->next, 0);
            return;
        }
    }
    if (generation_ != gen || !cur_) return;
    ApplyPose(time_);
}

}  // namespace sb

namespace sb {
void Animator::OnDisable() {
    std::erase(Playing(), this);
}
void Animator::OnDestroy() {
    std::erase(Playing(), this);
}
}  // namespace sb

namespace sb {
// Covers destruction without a prior OnDisable or OnDestroy; erasing an absent pointer does
// nothing.
Animator::~Animator() {
    std::erase(Playing(), this);
}
}  // namespace sb
