// The four master tables, from any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"
#include "state/master_table_parser.h"

// Every parser sees the same bytes, so one input tries all four row layouts. The view points
// straight into the fuzzer's buffer, which need not end in a zero, so a memory checker can catch a
// parser reading past size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sb::log::SetQuiet(true);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<game::BatMasterData> bats;
    std::vector<game::EnemyMasterData> enemies;
    std::vector<game::MissionMasterData> missions;
    std::vector<game::SweatMasterData> sweat;
    game::MasterTableParser::ParseBat(text, bats, error);
    game::MasterTableParser::ParseEnemy(text, enemies, error);
    game::MasterTableParser::ParseMission(text, missions, error);
    game::MasterTableParser::ParseSweat(text, sweat, error);
    return 0;
}
