#pragma once

#include <functional>
#include <vector>

#include "state/ball_data.h"
#include "state/enemy_master_data.h"

namespace game {

// One stage's UFO at one difficulty, with the balls it throws in pitch order.
class EnemyData {
  public:
    // Uniform whole number in [0, n).
    using RandomBelow = std::function<int(int n)>;

    std::vector<BallData> ballDataArr;
    int ALLBAll = 0;
    int HP = 0;
    float COIN = 0;
    int XP = 0;

    // Map stages 1 to 11 and parallel stages 1 to 10, difficulty 1 to 4, from the manager's
    // enemy table and the game's random source.
    void SetEnemyData(int stageId, int sLv);
    void SetEnemyDataParallel(int stageId, int sLv);

    // A stage or difficulty outside the table leaves the record empty and returns false.
    bool SetEnemyData(const std::vector<EnemyMasterData>& rows, int stageId, int sLv,
                      const RandomBelow& random);
    bool SetEnemyDataParallel(const std::vector<EnemyMasterData>& rows, int stageId, int sLv,
                              const RandomBelow& random);

  private:
    bool Fill(const std::vector<EnemyMasterData>& rows, int row, int stageId, int sLv,
              int copiesPerTier, const RandomBelow& random);
};

}  // namespace game
