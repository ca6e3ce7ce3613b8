#pragma once

namespace game {

// Effect of one gym level of each kind.
class GymLevelData {
  public:
    GymLevelData() = delete;
    static constexpr float HP = 0.5f;   // percent of bat hit points
    static constexpr float ATK = 0.5f;  // percent of bat attack
    static constexpr int TIME = 3;      // seconds off each stamina point
    static constexpr int GYM = 1;       // sweat per tick
};

}  // namespace game
