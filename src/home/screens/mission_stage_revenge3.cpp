/*
 * Registers the two stars in flag order, keeping a null slot for one not found, and starts the
 * second slide 0.05 after the first.
 */
#include "home/screens/mission_stage_revenge3.h"

#include "widgets/mission_view_controller.h"

namespace game {

void MissionStageRevenge3::Find() {
    mission1Con = FindStar("Mission1");
    mission2Con = FindStar("Mission2");
    missionConList = {mission1Con, mission2Con};
    AddElement(mission1Con ? mission1Con->gameObject() : nullptr, 0.1f);
    AddElement(mission2Con ? mission2Con->gameObject() : nullptr, 0.15f);
}

}  // namespace game
