#pragma once

#include <string>
#include <utility>

namespace game {

// One mission reward: unlocked at `starNum` stars of its world.
class MissionMasterData {
  public:
    int starNum = 0;
    std::string type;  // "coin", "stamina", "power" or "power2"
    int value = 0;

    void SetMissionMasterData(int s, std::string t, int v) {
        starNum = s;
        type = std::move(t);
        value = v;
    }
};

}  // namespace game
