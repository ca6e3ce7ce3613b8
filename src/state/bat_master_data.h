/*
 * Plain storage for one bat's base values and costs, filled in one call and then read by BatData,
 * which picks the entries for a level.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One row of the bat table.
class BatMasterData {
  public:
    int ID = 0;
    std::string NAME;
    int PRICE = 0;
    // HP, STR and CRI_POWER are indexed by level - 1 and need ten entries, since BatData reads up
    // to level 10.
    std::vector<int> HP;
    std::vector<int> STR;
    std::vector<float> CRI_POWER;
    int CRI_LENGTH = 0;
    int SKILL_NUM = 0;
    std::vector<int> HP_COST;
    std::vector<int> STR_COST;
    // Read at level - 1 for levels 1 to 9; BatData reports 0 at level 10, so nine entries are
    // enough.
    std::vector<int> CRI_COST;

    // Each bat's weight in the two-bat total of the parallel mode, by bat - 1.
    static inline const std::vector<int> BAT_COST_LIST = {1, 1, 2, 2, 3, 4, 4, 5, 6, 7, 4, 5, 4};

    void SetBatMasterData(int sId, std::string sName, int sPrice, std::vector<int> sHp,
                          std::vector<int> sStr, std::vector<float> sCriPower, int sCriLength,
                          int sSkillNum, std::vector<int> sHpCost, std::vector<int> sStrCost,
                          std::vector<int> sCriCost) {
        ID = sId;
        NAME = std::move(sName);
        PRICE = sPrice;
        HP = std::move(sHp);
        STR = std::move(sStr);
        CRI_POWER = std::move(sCriPower);
        CRI_LENGTH = sCriLength;
        SKILL_NUM = sSkillNum;
        HP_COST = std::move(sHpCost);
        STR_COST = std::move(sStrCost);
        CRI_COST = std::move(sCriCost);
    }
};

}  // namespace game
