/*
 * Builds the list of mission rows and reports which one was pressed. SetMissionUnit throws away
 * the old rows and creates new ones grouped by state; a press stores the row and its mission and
 * fires an event, after which the owner can call GetDone on that row. UnitList holds plain
 * pointers to rows under Content, so OnHide drops it whenever those rows are destroyed.
 */
#include "home/screens/mission_scroll_controller.h"

#include "home/screens/mission_scroll_unit_controller.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"

namespace game {

void MissionScrollController::Configure(const sb::Settings& s) {
    Content = s.Object("Content");
    MissionScrollUnit = s.Template("MissionScrollUnit");
    if (!Content) sb::log::Error("[MissionScrollController] '" + name() + "' has no Content");
}

// Needs UnitList to exist already, which SetMissionUnit sees to. On failure nothing is added to
// the list and null is returned.
MissionScrollUnitController* MissionScrollController::AddUnit(int state,
                                                              const MissionMasterData& data) {
    sb::GameObject* row = sb::World::Instantiate(MissionScrollUnit, Content.get());
    auto* unit = row ? row->GetComponent<MissionScrollUnitController>() : nullptr;
    if (!unit) {
        sb::log::Error("[MissionScrollController] row template '" + MissionScrollUnit +
                       "' has no MissionScrollUnitController");
        return nullptr;
    }
    unit->EventOnGetClick.Clear();
    UnitList->push_back(unit);
    unit->SetMissionUnitParameter(state, data.starNum, data.type, data.value);
    return unit;
}

void MissionScrollController::SetMissionUnit(const std::vector<int>& StateList,
                                             const std::vector<MissionMasterData>& DataList) {
    // Removes the rows of an earlier call, which would otherwise stay above the new ones.
    OnHide();
    UnitList.emplace();
    if (StateList.empty() || !Content) return;
    if (StateList.size() != DataList.size())
        sb::log::Warn("[MissionScrollController] " + std::to_string(StateList.size()) +
                      " states for " + std::to_string(DataList.size()) + " missions");
    // Missions without a partner in the other list get no row.
    const size_t n = std::min(StateList.size(), DataList.size());
    // State 1 comes first, then 0, then 2, each in mission order: states 0, 1, 2, 1 give the
    // missions 1, 3, 0, 2. Other states get no row.
    for (int pass : {1, 0, 2})
        for (size_t i = 0; i < n; ++i) {
            if (StateList[i] != pass) continue;
            MissionScrollUnitController* unit = AddUnit(pass, DataList[i]);
            if (!unit || pass != 1) continue;
            const int mission = static_cast<int>(i);
            // Position in UnitList, which differs from the mission number because of the grouping;
            // in that example mission 3 sits at index 1. Taken from the list size, so rows that
            // failed to build do not shift it.
            const int index = static_cast<int>(UnitList->size()) - 1;
            unit->EventOnGetClick.Add(this, [this, mission, index] { OnGetClick(mission, index); });
        }
}

void MissionScrollController::OnGetClick(int missionNum, int index) {
    if (isDisable) return;
    // Remembered for GetDone, which acts on the row and not on the mission number. The row's
    // handler is then cleared, so it can be pressed once.
    currentIndex = index;
    (*UnitList)[index]->EventOnGetClick.Clear();
    currentMissionNum = missionNum;
    EventOnGetClick.Invoke();
}

void MissionScrollController::GetDone() {
    if (!UnitList || currentIndex < 0 || currentIndex >= static_cast<int>(UnitList->size())) {
        sb::log::Warn("[MissionScrollController] GetDone without a pressed row");
        return;
    }
    (*UnitList)[currentIndex]->GetDone();
}

void MissionScrollController::OnHide() {
    if (UnitList)
        for (MissionScrollUnitController* u : *UnitList) u->EventOnGetClick.Clear();
    // Dropped before the rows go, so no pointer to a destroyed row remains.
    UnitList.reset();
    sb::GameObject* content = Content.get();
    if (!content) return;
    // A copy of the children, so the walk below does not depend on the live list while rows are
    // hidden and destroyed.
    std::vector<sb::GameObject*> rows;
    for (const auto& c : content->children()) rows.push_back(c.get());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        sb::GameObject* c = *it;
        // Destruction lands at the end of the frame; hidden now, the layout skips it already.
        c->SetActive(false);
        sb::World::Destroy(c);
    }
}

}  // namespace game
