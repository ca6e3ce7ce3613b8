/*
 * Links the mission window's owner with the scrolling list inside it. SetMissionWindow writes the
 * star total, hands the states and mission data to the list and binds the events; a claim in the
 * list comes back through OnGetClick and goes on to the owner. Close removes those bindings, so
 * SetMissionWindow must run again before the window is reused.
 */
#include "home/screens/window_mission_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/mission_scroll_controller.h"
#include "home/screens/mission_scroll_unit_controller.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "widgets/number_controller.h"

namespace game {

void WindowMissionController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"MissionScroll", MissionScroll},
                       {"ButtonClose", ButtonClose},
                       {"CurrentStarNum/Num1", Num1},
                       {"CurrentStarNum/Num10", Num10},
                       {"CurrentStarNum/Num100", Num100}});
}

void WindowMissionController::SetMissionWindow(int starAllNum, const std::vector<int>& StateList,
                                               const std::vector<MissionMasterData>& DataList) {
    MissionScrollUnitController::ShowStarTotal(starAllNum, Num100, Num10, Num1);
    if (MissionScroll) {
        // Cleared first, so that refreshing an open window does not report one claim twice.
        MissionScroll->EventOnGetClick.Clear();
        MissionScroll->EventOnGetClick.Add(this, [this] { OnGetClick(); });
        MissionScroll->SetMissionUnit(StateList, DataList);
    }
    if (ButtonClose) {
        ButtonClose->onClick.Clear();
        ButtonClose->onClick.Add(this, [this] { Close(); });
    }
}

void WindowMissionController::OnGetClick() {
    // Copied before the event is raised, so that its listeners can read the number from this
    // window.
    currentMissionNum = MissionScroll->currentMissionNum;
    EventOnGetClick.Invoke();
}

void WindowMissionController::Close() {
    // A press while disabled is dropped with the listeners still bound, so the button works again
    // after SetIsDisable(false).
    if (isDisable) return;
    if (ButtonClose) ButtonClose->onClick.Clear();
    if (MissionScroll) MissionScroll->EventOnGetClick.Clear();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EventClose.Invoke();
}

void WindowMissionController::GetDone() {
    if (MissionScroll) MissionScroll->GetDone();
}

void WindowMissionController::OnHide() {
    if (MissionScroll) MissionScroll->OnHide();
}

void WindowMissionController::SetIsDisable(bool isD) {
    isDisable = isD;
    if (MissionScroll) MissionScroll->SetIsDisable(isD);
}

}  // namespace game
