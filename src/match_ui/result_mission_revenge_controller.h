#pragma once

#include "match_ui/result_mission_panel.h"

namespace game {

// The two-row mission panel of a challenge or revenge run's result.
class ResultMissionRevengeController : public ResultMissionPanel {
  public:
    MissionViewController* mission1Con = nullptr;
    MissionViewController* mission2Con = nullptr;
    sb::Vec3 m1Pos{}, m2Pos{};

    ResultMissionRevengeController();

  protected:
    void OnRowsFound(const std::vector<sb::Vec3>& positions) override;
};

}  // namespace game
