/*
 * Declares the mission window, which takes its contents through SetMissionWindow and reports
 * claims and closing through its two events.
 */
#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/mission_master_data.h"

namespace sb {
class Button;
}

namespace game {

class MissionScrollController;
class NumberController;

// The mission reward window: the star total of the map shown, its reward list and close.
class WindowMissionController : public sb::Component {
  public:
    MissionScrollController* MissionScroll = nullptr;
    NumberController* Num1 = nullptr;
    NumberController* Num10 = nullptr;
    // The hundreds place is a plain object, not a NumberController like the two lower digits.
    sb::GameObject* Num100 = nullptr;
    sb::Button* ButtonClose = nullptr;
    // Refreshed from the list just before EventOnGetClick; read it in that event's listeners.
    int currentMissionNum = 0;
    sb::Event EventOnGetClick;
    sb::Event EventClose;
    // While set, Close ignores the press; SetIsDisable keeps the list's state in step.
    bool isDisable = false;

    void Configure(const sb::Settings& s) override;

    void SetMissionWindow(int starAllNum, const std::vector<int>& StateList,
                          const std::vector<MissionMasterData>& DataList);
    void GetDone();
    void OnHide();
    void SetIsDisable(bool isD);

  private:
    void OnGetClick();
    void Close();
};

}  // namespace game
