/*
 * Names two mission rows for the base panel and copies their controllers and positions into
 * fields; both lists must hold at least two entries.
 */
#include "match_ui/result_mission_revenge_controller.h"

namespace game {

ResultMissionRevengeController::ResultMissionRevengeController()
    : ResultMissionPanel({{"MissionRevenge1", 0}, {"MissionRevenge2", 0.15f}}) {}

void ResultMissionRevengeController::OnRowsFound(const std::vector<sb::Vec3>& positions) {
    mission1Con = missionConList[0];
    mission2Con = missionConList[1];
    m1Pos = positions[0];
    m2Pos = positions[1];
}

}  // namespace game
