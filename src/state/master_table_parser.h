#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/bat_master_data.h"
#include "state/enemy_master_data.h"
#include "state/mission_master_data.h"
#include "state/sweat_master_data.h"

namespace game {

// Turns the text of a master table into rows. On a malformed row the rows before it stay in
// `rows`, `error` tells which row and why, and the result is false. A table shorter than the
// game's lookups need is refused the same way.
class MasterTableParser {
  public:
    static constexpr int kBatRows = 13;
    static constexpr int kEnemyRows = 21;
    static constexpr int kSweatRows = 100;

    static bool ParseBat(std::string_view text, std::vector<BatMasterData>& rows,
                         std::string& error);
    static bool ParseEnemy(std::string_view text, std::vector<EnemyMasterData>& rows,
                           std::string& error);
    static bool ParseMission(std::string_view text, std::vector<MissionMasterData>& rows,
                             std::string& error);
    static bool ParseSweat(std::string_view text, std::vector<SweatMasterData>& rows,
                           std::string& error);
};

}  // namespace game
