#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "art.h"

namespace actorgen {

// Generated content: clips by name (clips/<name>.json) and templates by name
// (scenes/templates/<name>.json).
struct Content {
    std::map<std::string, nlohmann::ordered_json> clips, templates;
    Sprites sprites;
};

// pitches: the pitch table; looks: the art table.
void BuildPitchers(const nlohmann::ordered_json& pitches, const nlohmann::ordered_json& looks,
                   Content& out);
void BuildBalls(const nlohmann::ordered_json& pitches, Content& out);
void BuildBatters(const nlohmann::ordered_json& looks, Content& out);
void BuildHitBalls(const nlohmann::ordered_json& looks, Content& out);
void BuildUfos(const nlohmann::ordered_json& looks, Content& out);
void BuildDamageNumbers(Content& out);
void BuildBackgrounds(const nlohmann::ordered_json& looks, Content& out);
// The holders of the managers, ready to be placed in a scene.
void BuildHolders(Content& out);

Look LookOf(const nlohmann::ordered_json& row);

}  // namespace actorgen
