#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "art.h"

namespace actorgen {

// Generated content: clips by name (clips/<name>.json) and templates by name
// (scenes/templates/<name>.json).
struct Content {
    std::map<std::string, nlohmann::json> clips, templates;
    Sprites sprites;
};

// pitches: the pitch table; looks: the art table.
void BuildPitchers(const nlohmann::json& pitches, const nlohmann::json& looks, Content& out);
void BuildBalls(const nlohmann::json& pitches, Content& out);
void BuildBatters(const nlohmann::json& looks, Content& out);
void BuildHitBalls(const nlohmann::json& looks, Content& out);
void BuildUfos(const nlohmann::json& looks, Content& out);
void BuildDamageNumbers(Content& out);
void BuildBackgrounds(const nlohmann::json& looks, Content& out);
// The holders of the managers, ready to be placed in a scene.
void BuildHolders(Content& out);

Look LookOf(const nlohmann::json& row);

}  // namespace actorgen
