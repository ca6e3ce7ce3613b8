#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/mission_master_data.h"

namespace game {

class MissionScrollUnitController;

// The mission reward list: one row per mission, the available rewards first, then the locked
// ones, then those taken, each group in table order.
//
// Settings: {"Content": path of the scroll view's content, "MissionScrollUnit": row template}
class MissionScrollController : public sb::Component {
  public:
    sb::Weak<sb::GameObject> Content;
    std::string MissionScrollUnit;
    // Absent before the first build and after OnHide.
    std::optional<std::vector<MissionScrollUnitController*>> UnitList;
    int currentMissionNum = 0;
    int currentIndex = 0;
    sb::Event EventOnGetClick;
    bool isDisable = false;

    void Configure(const sb::Settings& s) override;

    void SetMissionUnit(const std::vector<int>& StateList,
                        const std::vector<MissionMasterData>& DataList);
    void GetDone();
    void OnHide();
    void SetIsDisable(bool isD) { isDisable = isD; }

  private:
    MissionScrollUnitController* AddUnit(int state, const MissionMasterData& data);
    void OnGetClick(int missionNum, int index);
};

}  // namespace game
