/*
 * Collects the tracks and events of one animation clip through chained calls and turns them into
 * JSON. Both track methods note their path and property in has_, which Rest reads to find what is
 * still missing. Rest therefore has to come after the clip's own tracks.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>

namespace actorgen {

namespace {
// Clip times and values are written rounded, so generated files stay small and stable.
double R(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    // A tiny negative value rounds to -0, which compares equal to 0 and is replaced by a plain 0,
    // so no "-0.0" is written.
    return r == 0 ? 0 : r;
}
}  // namespace

Clip& Clip::Track(const std::string& path, const std::string& prop,
                  std::vector<std::vector<double>> keys, bool step) {
    nlohmann::ordered_json k = nlohmann::ordered_json::array();
    for (auto& key : keys) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (double v : key) row.push_back(R(v));
        k.push_back(row);
    }
    nlohmann::ordered_json t = {{"path", path}, {"prop", prop}, {"keys", k}};
    if (step) t["interp"] = "step";
    tracks_.push_back(t);
    has_[{path, prop}] = true;
    return *this;
}

Clip& Clip::SpriteTrack(const std::string& path, std::vector<std::pair<double, std::string>> keys) {
    nlohmann::ordered_json k = nlohmann::ordered_json::array();
    for (auto& [t, s] : keys) k.push_back({R(t), s});
    tracks_.push_back({{"path", path}, {"prop", "sprite"}, {"keys", k}});
    has_[{path, "sprite"}] = true;
    return *this;
}

Clip& Clip::Event(double t, const std::string& method) {
    events_.push_back({t, method});
    return *this;
}

Clip& Clip::Rest(const RestPose& rest) {
    for (auto& [key, v] : rest) {
        // Without this check an animated property would get a second, competing track.
        if (has_.count(key)) continue;
        std::vector<double> row = {0};
        row.insert(row.end(), v.begin(), v.end());
        // One key at time 0 holds the value; "active" is written as a step track.
        Track(key.first, key.second, {row}, key.second == "active");
    }
    return *this;
}

nlohmann::ordered_json Clip::Json() const {
    auto ev = events_;
    // Sorts a copy and keeps events of equal time in the order they were added.
    std::stable_sort(ev.begin(), ev.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::ordered_json e = nlohmann::ordered_json::array();
    for (auto& [t, m] : ev) e.push_back({{"time", R(t)}, {"method", m}});
    return {{"length", R(length_)}, {"loop", loop_}, {"tracks", tracks_}, {"events", e}};
}

}  // namespace actorgen
