/*
 * Sets up the mission panel with four rows and their staggered delays, leaving all movement to the
 * base class.
 */
#include "match_ui/result_mission_controller.h"

namespace game {

ResultMissionController::ResultMissionController()
    : ResultMissionPanel(
          {{"Mission1", 0}, {"Mission2", 0.1f}, {"Mission3", 0.15f}, {"Mission4", 0.2f}}) {}

void ResultMissionController::OnRowsFound(const std::vector<sb::Vec3>& positions) {
    // Indexes 0 to 3 hold because the constructor names exactly four rows.
    mission1Con = missionConList[0];
    mission2Con = missionConList[1];
    mission3Con = missionConList[2];
    mission4Con = missionConList[3];
    m1Pos = positions[0];
    m2Pos = positions[1];
    m3Pos = positions[2];
    m4Pos = positions[3];
}

}  // namespace game
