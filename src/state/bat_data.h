#pragma once

#include <string>
#include <vector>

#include "state/bat_master_data.h"

namespace game {

// One bat's effective values at a level, with its power-ups applied.
class BatData {
  public:
    int ID = 0;
    int LV = 0;
    std::string NAME;
    int PRICE = 0;
    int HP = 0;
    int STR = 0;
    float CRIpower = 0;
    int CRIlength = 0;
    int SKILLNUM = 0;
    int LevelupPlice = 0;
    int PowerUp2Plice = 0;
    std::vector<float> powerUpPerList;
    std::vector<float> powerUp2PerListHP;
    std::vector<float> powerUp2PerListATK;
    std::vector<float> powerUp2PerListCRI;

    BatData();

    // Reads the bat table of the game-wide manager.
    void SetBatData(int sId, int sLv, bool isPowerUp, bool isPowerUp2);
    // sLv 0 (not owned) counts as level 1. A bat outside the table leaves the values at 0 and
    // returns false.
    bool SetBatData(const std::vector<BatMasterData>& rows, int sId, int sLv, bool isPowerUp,
                    bool isPowerUp2);
};

}  // namespace game
