#pragma once

#include "home/screens/mission_star_panel.h"

namespace game {

// The two stars of a revenge stage.
class MissionStageRevenge3 : public MissionStarPanel {
  public:
    MissionViewController *mission1Con = nullptr, *mission2Con = nullptr;
    void SetMissionClear(const std::vector<int>& missionClearList) { SetStars(missionClearList); }

  protected:
    void Find() override;
};

}  // namespace game
