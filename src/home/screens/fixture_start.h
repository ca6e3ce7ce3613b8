#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/game_object.h"

namespace game {

// How a fixture scene starts, as the title scene would leave the game: the chosen saved state
// ({"key": int or text, ...}, written only where the key is absent, so a later run on the same
// data keeps its progress), the record loaded from it, and every text image under `root` in
// the record's language.
class FixtureStart {
  public:
    // The title scene has loaded the master tables.
    static bool TablesLoaded();
    static void Load(const nlohmann::json& seed, sb::GameObject* root);
    // Load with the texts of the screen's canvas; the screen's component T, null (logged) when
    // the scene lacks it.
    template <class T>
    static T* Open(const nlohmann::json& seed, sb::GameObject* screen) {
        Load(seed, screen ? screen->parent() : nullptr);
        T* t = screen ? screen->GetComponent<T>() : nullptr;
        if (!t) LogMissingScreen();
        return t;
    }

  private:
    static void LogMissingScreen();
};

}  // namespace game
