/*
 * Turns one row of the bat table into the values of a bat at a given level. The overload without a
 * table takes it from the manager and does nothing when there is none; the other copies the base
 * values, then applies at most one power-up branch on top. Rows and factor lists share the index
 * bat - 1, while bat 9 gets fixed additions instead of factors.
 */
#include "state/bat_data.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kBat9 = 9;

int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
float CutToTenth(float v) {
    return std::floor(v * 10.0f) / 10.0f;
}
}  // namespace

BatData::BatData()
    : powerUpPerList{1.4f, 1.3f, 1.3f, 1.3f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f},
      powerUp2PerListHP{4.0f, 3.0f, 3.0f, 1.75f, 1.75f, 1.2f, 1.2f,
                        1.2f, 1.2f, 1.2f, 1.2f,  1.2f,  1.2f},
      powerUp2PerListATK{1.3f, 1.3f, 1.3f, 1.3f, 1.2f, 1.1f, 1.1f,
                         1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f},
      powerUp2PerListCRI{1.2f,  1.2f,  1.2f,  1.2f,  1.2f,  1.05f, 1.05f,
                         1.05f, 1.05f, 1.05f, 1.05f, 1.05f, 1.05f} {}

void BatData::SetBatData(int sId, int sLv, bool isPowerUp, bool isPowerUp2) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    SetBatData(gm->GetBatMasterDatas(), sId, sLv, isPowerUp, isPowerUp2);
}

bool BatData::SetBatData(const std::vector<BatMasterData>& rows, int sId, int sLv, bool isPowerUp,
                         bool isPowerUp2) {
    ID = sId;
    // Held to 1..10, so the level lookups below use indexes 0 to 9; at() throws if a row has fewer
    // entries.
    LV = std::clamp(sLv == 0 ? 1 : sLv, 1, 10);
    const int b = sId - 1;
    if (b < 0 || b >= static_cast<int>(rows.size()) ||
        b >= static_cast<int>(powerUpPerList.size())) {
        sb::log::Error(sb::Str("[BatData] no bat ", sId, " in a table of ", rows.size()));
        return false;
    }
    const BatMasterData& r = rows[b];
    const int L = LV;
    NAME = r.NAME;
    PRICE = r.PRICE;
    HP = r.HP.at(L - 1);
    STR = r.STR.at(L - 1);
    CRIpower = r.CRI_POWER.at(L - 1);
    CRIlength = r.CRI_LENGTH;
    SKILLNUM = r.SKILL_NUM;
    PowerUp2Plice = r.HP_COST.at(0);
    LevelupPlice = L <= 9 ? r.CRI_COST.at(L - 1) : 0;

    // The second flag counts only together with the first.
    if (!isPowerUp) return true;
    if (!isPowerUp2) {
        if (sId == kBat9) {
            HP += 1;
            STR += 10;
            return true;
        }
        const float f = powerUpPerList[b];
        HP = FloorToInt(f * static_cast<float>(HP));
        STR = FloorToInt(f * static_cast<float>(STR));
        CRIpower = CutToTenth(f * CRIpower);
        return true;
    }
    // Added to the table values, not on top of the first power-up: STR gains 35 in total, not 45.
    if (sId == kBat9) {
        HP += 1;
        STR += 35;
        CRIpower += 1.0f;
        return true;
    }
    // Both factors are multiplied before the single rounding down: bat 1 with HP 2 gets 5.6 * 2 =
    // 11.2, so 11, where rounding after each stage would give 8.
    const float fH = powerUpPerList[b] * powerUp2PerListHP[b];
    const float fA = powerUpPerList[b] * powerUp2PerListATK[b];
    const float fC = powerUpPerList[b] * powerUp2PerListCRI[b];
    HP = FloorToInt(fH * static_cast<float>(HP));
    STR = FloorToInt(fA * static_cast<float>(STR));
    CRIpower = CutToTenth(fC * CRIpower);
    return true;
}

}  // namespace game
