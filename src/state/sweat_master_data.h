#pragma once

namespace game {

// Price of one gym level-up; row i is the step from level i.
class SweatMasterData {
  public:
    int sweat = 0;
    int coin = 0;

    void SetSweatMasterData(int s, int c) {
        sweat = s;
        coin = c;
    }
};

}  // namespace game
