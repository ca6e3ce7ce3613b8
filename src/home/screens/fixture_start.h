#pragma once

#include <nlohmann/json.hpp>

namespace sb {
class GameObject;
}

namespace game {

// How a fixture scene starts, as the title scene would leave the game: the chosen saved state
// ({"key": int or text, ...}, written only where the key is absent, so a later run on the same
// data keeps its progress), the record loaded from it, and every text image under `root` in
// the record's language.
class FixtureStart {
  public:
    static void Load(const nlohmann::json& seed, sb::GameObject* root);
};

}  // namespace game
