#pragma once

#include "match_ui/result_mission_panel.h"

namespace game {

// The four-row mission panel of a normal or parallel match's result.
class ResultMissionController : public ResultMissionPanel {
  public:
    MissionViewController* mission1Con = nullptr;
    MissionViewController* mission2Con = nullptr;
    MissionViewController* mission3Con = nullptr;
    MissionViewController* mission4Con = nullptr;
    sb::Vec3 m1Pos{}, m2Pos{}, m3Pos{}, m4Pos{};

    ResultMissionController();

  protected:
    void OnRowsFound(const std::vector<sb::Vec3>& positions) override;
};

}  // namespace game
