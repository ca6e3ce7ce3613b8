#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace actorgen {

// One animation clip as the engine reads it (clips/<name>.json).
class Clip {
  public:
    Clip(double length, bool loop) : length_(length), loop_(loop) {}

    // Keys are {t, v...}; "sprite" keys use SpriteKey.
    Clip& Track(const std::string& path, const std::string& prop,
                std::vector<std::vector<double>> keys, bool step = false);
    Clip& SpriteTrack(const std::string& path, std::vector<std::pair<double, std::string>> keys);
    Clip& Event(double t, const std::string& method);
    // Holds every (path, prop) of the rig's rest pose that the clip does not animate itself,
    // so a clip never inherits the last pose of another.
    Clip& Rest(const std::map<std::pair<std::string, std::string>, std::vector<double>>& rest);

    nlohmann::ordered_json Json() const;
    double length() const { return length_; }

  private:
    double length_;
    bool loop_;
    nlohmann::ordered_json tracks_ = nlohmann::ordered_json::array();
    std::vector<std::pair<double, std::string>> events_;
    std::map<std::pair<std::string, std::string>, bool> has_;
};

using RestPose = std::map<std::pair<std::string, std::string>, std::vector<double>>;

}  // namespace actorgen
