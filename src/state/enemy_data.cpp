/*
 * Builds an enemy for one stage and difficulty: base values from a table row, and a list of balls
 * in random order. The overloads without a table use the manager's rows and random source and do
 * nothing when there is no manager. Map and parallel stages check their own ranges, then share
 * Fill, with a different row offset and number of copies of each ball in the pool.
 */
#include "state/enemy_data.h"

#include <algorithm>

#include "platform/core/log.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kMapStages = 11;
constexpr int kParallelStages = 10;
constexpr int kTiers = 10;
}  // namespace

void EnemyData::SetEnemyData(int stageId, int sLv) {
    if (GameManager* gm = GameManager::Instance())
        SetEnemyData(gm->GetEnemyMasterDatas(), stageId, sLv, GameManager::RandomBelow);
}

void EnemyData::SetEnemyDataParallel(int stageId, int sLv) {
    if (GameManager* gm = GameManager::Instance())
        SetEnemyDataParallel(gm->GetEnemyMasterDatas(), stageId, sLv, GameManager::RandomBelow);
}

bool EnemyData::SetEnemyData(const std::vector<EnemyMasterData>& rows, int stageId, int sLv,
                             const RandomBelow& random) {
    if (stageId < 1 || stageId > kMapStages) {
        sb::log::Error(sb::Str("[EnemyData] no map stage ", stageId));
        return false;
    }
    return Fill(rows, stageId, stageId, sLv, 2, random);
}

bool EnemyData::SetEnemyDataParallel(const std::vector<EnemyMasterData>& rows, int stageId, int sLv,
                                     const RandomBelow& random) {
    if (stageId < 1 || stageId > kParallelStages) {
        sb::log::Error(sb::Str("[EnemyData] no parallel stage ", stageId));
        return false;
    }
    // Parallel rows follow the 11 map rows, so stage 1 reads row 12, while the clip names still
    // use the plain stage number.
    return Fill(rows, stageId + kMapStages, stageId, sLv, 4, random);
}

bool EnemyData::Fill(const std::vector<EnemyMasterData>& rows, int row, int stageId, int sLv,
                     int copiesPerTier, const RandomBelow& random) {
    if (row > static_cast<int>(rows.size()) || sLv < 1 || sLv > 4) {
        sb::log::Error(sb::Str("[EnemyData] no enemy row ", row, " difficulty ", sLv));
        return false;
    }
    const EnemyMasterData& r = rows[row - 1];
    HP = r.HP.at(sLv - 1);
    XP = r.XP.at(sLv - 1);
    COIN = r.COIN;
    // DAMAGE holds pairs, so difficulty 2 reads entries 2 and 3.
    const int lo = r.DAMAGE.at(2 * sLv - 2);
    const int hi = r.DAMAGE.at(2 * sLv - 1);
    // Whole-number division: a range of 10 to 65 gives a step of 5 and tiers of 10, 15 and so on
    // up to 55, so 65 itself is not reached.
    const int step = (hi - lo) / kTiers;

    std::vector<BallData> pool;
    for (int j = 0; j < kTiers; ++j) {
        const float damage =
            static_cast<float>(step) * static_cast<float>(j) + static_cast<float>(lo);
        const std::string clip =
            "EnemyBall" + std::to_string(stageId) + "_" + std::to_string(j + 1);
        for (int c = 0; c < copiesPerTier; ++c) {
            BallData b;
            b.SetBallData(clip, damage);
            pool.push_back(b);
        }
    }
    // More balls than the pool holds would draw from an empty pool.
    const int draws = std::clamp(r.ALLBALL, 0, static_cast<int>(pool.size()));
    ballDataArr.clear();
    for (int k = 0; k < draws; ++k) {
        const int n = static_cast<int>(pool.size());
        const int i = std::clamp(random(n), 0, n - 1);
        ballDataArr.push_back(pool[i]);
        // Removing the drawn ball means a clip comes up no more often than its copies in the pool,
        // 2 or 4.
        pool.erase(pool.begin() + i);
    }
    ALLBAll = static_cast<int>(ballDataArr.size());
    return true;
}

}  // namespace game
