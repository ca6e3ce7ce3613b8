#pragma once

#include <nlohmann/json.hpp>

namespace game {

// The saved state a fixture scene starts from: {"key": int or text, ...}, written to the store
// only where the key is absent, so a later run on the same data keeps its progress.
class FixtureSaveSeed {
  public:
    static void Apply(const nlohmann::json& seed);
};

}  // namespace game
