/*
 * Turns clip JSON into shared, read-only AnimClip objects. Load answers from a cache keyed by
 * name, or else reads the file, passes its text to Parse and caches the result if that succeeds.
 * Parse checks entries while building the clip and gives up at the first bad one, returning null
 * and a message that names the file and, where it applies, the entry. Playback relies on what it
 * enforces: every track has a key, keys are in time order and events are sorted by time.
 */
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/json_depth.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace sb::clips {

// An hour: far beyond any clip of the game, short of where float times stop stepping.
constexpr double kMaxClipSeconds = 3600;

using nlohmann::json;

namespace {
std::map<std::string, std::shared_ptr<const AnimClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimClip>> c;
    return c;
}

// comps is how many numbers a key normally carries after its time; it is 0 for a sprite, whose
// value is a string. An unknown name leaves both outputs untouched.
bool PropFromName(const std::string& n, AnimProp& p, int& comps) {
    static const struct {
        const char* name;
        AnimProp prop;
        int n;
    } table[] = {{"position", AnimProp::Position, 2}, {"scale", AnimProp::Scale, 2},
                 {"rotation", AnimProp::Rotation, 1}, {"color", AnimProp::Color, 4},
                 {"alpha", AnimProp::Alpha, 1},       {"sprite", AnimProp::Sprite, 0},
                 {"active", AnimProp::Active, 1},     {"fill", AnimProp::Fill, 1}};
    for (auto& e : table)
        if (n == e.name) {
            p = e.prop;
            comps = e.n;
            return true;
        }
    return false;
}
}  // namespace

std::shared_ptr<const AnimClip> Parse(const std::string& name, const std::string& text,
                                      std::string* error) {
    std::string file = "clips/" + name + ".json";
    // The caller may pass a null error when it does not want the message.
    auto fail = [&](const std::string& m) -> std::shared_ptr<const AnimClip> {
        if (error) *error = file + ": " + m;
        return nullptr;
    };
    if (!JsonNestingWithin(text)) return fail("nests too deep");
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("malformed JSON");
    auto clip = std::make_shared<AnimClip>();
    clip->name = name;
    // Times are read as doubles first: a huge number would not fit a float.
    auto time = [](const json& v, double& out) {
        if (!v.is_number()) return false;
        out = v.get<double>();
        return std::isfinite(out) && out >= 0 && out <= kMaxClipSeconds;
    };
    double length = 0;
    if (!j.contains("length") || !time(j["length"], length))
        return fail("needs a \"length\" from 0 to " + std::to_string(int(kMaxClipSeconds)) +
                    " seconds");
    clip->length = j["length"].get<float>();
    clip->loop = j.value("loop", false);
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) return fail("\"tracks\" is not a list");
        int ti = 0;
        for (const json& tj : j["tracks"]) {
            std::string where = "track #" + std::to_string(ti++);
            if (!tj.is_object()) return fail(where + " is not an object");
            AnimTrack t;
            t.path = tj.value("path", std::string());
            std::string prop = tj.value("prop", std::string());
            int n = 0;
            if (!PropFromName(prop, t.prop, n))
                return fail(where + ": unknown property '" + prop + "'");
            // Sprites and the active flag have no in-between values, so they step whatever
            // "interp" says. For other properties, any word but "step" means linear.
            t.step = tj.value("interp", std::string("linear")) == "step" ||
                     t.prop == AnimProp::Sprite || t.prop == AnimProp::Active;
            if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty())
                return fail(where + ": needs \"keys\"");
            int ki = 0;
            for (const json& kj : tj["keys"]) {
                std::string kw = where + " key #" + std::to_string(ki++);
                double kt = 0;
                if (!kj.is_array() || kj.empty() || !time(kj[0], kt))
                    return fail(kw + ": must be [time, value...] with a time from 0 to " +
                                std::to_string(int(kMaxClipSeconds)));
                AnimKey k;
                k.t = kj[0].get<float>();
                if (t.prop == AnimProp::Sprite) {
                    if (kj.size() != 2 || !kj[1].is_string())
                        return fail(kw + ": must be [time, \"sprite\"]");
                    k.s = kj[1].get<std::string>();
                } else {
                    // The time is not counted: [0.5,0,10] has 2 values. Besides the table's count,
                    // position may have 3 and scale may have 1.
                    int got = static_cast<int>(kj.size()) - 1;
                    int want = n;
                    if (t.prop == AnimProp::Position && got == 3) want = 3;
                    if (t.prop == AnimProp::Scale && got == 1) want = 1;
                    if (got != want)
                        return fail(kw + ": expected " + std::to_string(want) + " values");
                    for (int i = 0; i < got; ++i) {
                        if (!kj[static_cast<size_t>(i + 1)].is_number())
                            return fail(kw + ": values must be numbers");
                        k.v[i] = kj[static_cast<size_t>(i + 1)].get<float>();
                    }
                    // A single scale value applies to both axes: [0.5,2] scales x and y by 2.
                    if (t.prop == AnimProp::Scale && got == 1) k.v[1] = k.v[0];
                    // One key with a z makes the whole position track three-component, whichever
                    // key it is; two-value keys in that track then carry z 0.
                    if (t.n == 0 || (t.prop == AnimProp::Position && got == 3))
                        t.n = t.prop == AnimProp::Scale ? 2 : got;
                }
                // Equal times are allowed and make a jump, because sampling at that time takes the
                // later key.
                if (!t.keys.empty() && k.t < t.keys.back().t)
                    return fail(kw + ": keys must be in time order");
                t.keys.push_back(k);
            }
            if (t.n == 0) t.n = n;
            clip->tracks.push_back(std::move(t));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return fail("\"events\" is not a list");
        int ei = 0;
        for (const json& ej : j["events"]) {
            std::string where = "event #" + std::to_string(ei++);
            double et = 0;
            // The time is held to the one-hour limit, not to the clip's length. Playback does not
            // go past the length, so an event placed later never fires.
            if (!ej.is_object() || !ej.contains("time") || !time(ej["time"], et) ||
                !ej.contains("method") || !ej["method"].is_string())
                return fail(where + ": needs \"time\" and \"method\"");
            AnimEventDef e;
            e.time = ej["time"].get<float>();
            e.method = ej["method"].get<std::string>();
            // A whole number fills both number fields: 3 gives i = 3 and f = 3.0, while 2.5 sets
            // only f and leaves i at 0. A string sets only s, and other kinds leave the defaults.
            if (ej.contains("arg")) {
                const json& a = ej["arg"];
                if (a.is_string())
                    e.s = a.get<std::string>();
                else if (a.is_number_integer())
                    e.i = a.get<int>(), e.f = static_cast<float>(e.i);
                else if (a.is_number())
                    e.f = a.get<float>();
            }
            clip->events.push_back(e);
        }
        // FireEvents walks this list once from the front, so its order is the firing order; the
        // stable sort keeps events with equal times as the file lists them.
        std::stable_sort(
            clip->events.begin(), clip->events.end(),
            [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });
    }
    return clip;
}

// Failures are not cached, so asking again for a bad clip reads the file and logs the error again.
std::shared_ptr<const AnimClip> Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string text;
    if (!paths::ReadText("clips/" + name + ".json", text)) {
        log::Error(Str("clips/", name, ".json: missing or unreadable"));
        return nullptr;
    }
    std::string error;
    auto clip = Parse(name, text, &error);
    if (!clip) {
        log::Error(error);
        return nullptr;
    }
    cache[name] = clip;
    return clip;
}

// Drops only the cache's share: a clip still held by an animator state lives on, while the next
// Load of that name reads the file anew and returns a separate object.
void ClearCache() {
    Cache().clear();
}

}  // namespace sb::clips
