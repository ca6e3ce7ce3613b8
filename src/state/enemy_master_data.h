#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One row of the enemy table: a map stage (rows 1 to 11) or a parallel stage (rows 12 to 21).
class EnemyMasterData {
  public:
    int ID = 0;
    std::string NAME;
    std::vector<int> DAMAGE;  // (lowest, highest) per difficulty
    int ALLBALL = 0;
    std::vector<int> HP;
    float COIN = 0;
    std::vector<int> XP;

    void SetEnemyMasterData(int sId, std::string sName, std::vector<int> sDamage, int sALlball,
                            std::vector<int> sHp, float sCoin, std::vector<int> sXp) {
        ID = sId;
        NAME = std::move(sName);
        DAMAGE = std::move(sDamage);
        ALLBALL = sALlball;
        HP = std::move(sHp);
        COIN = sCoin;
        XP = std::move(sXp);
    }
};

}  // namespace game
