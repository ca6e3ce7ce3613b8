/*
 * Drives a star panel whose stars and sliding elements are chosen by the derived class in Find.
 * Configure runs Find first, then OnSubtreeConfigured records where each element rests; Show and
 * ShowAnimation both position elements from that record, so they need both steps done.
 */
#include "home/screens/mission_star_panel.h"

#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/mission_view_controller.h"

namespace game {

void MissionStarPanel::Configure(const sb::Settings&) {
    Find();
}

// Each element slides back to where the layout put it.
void MissionStarPanel::OnSubtreeConfigured() {
    for (Element& e : elements_) e.rest = e.object->transform().localPosition;
}

MissionViewController* MissionStarPanel::FindStar(const char* child) {
    return sb::Bind<MissionViewController>(this, child);
}

// Null objects are dropped here, which lets the loops over elements_ dereference without a check.
// The rest position stays zero until OnSubtreeConfigured.
void MissionStarPanel::AddElement(sb::GameObject* o, float delay) {
    if (o) elements_.push_back({o, {}, delay});
}

void MissionStarPanel::SetStars(const std::vector<int>& missionClearList) {
    // Null stars keep their slot so flags and stars stay aligned. With four stars and flags {1,
    // 1}, the last two get 0.
    for (int i = 0; i < static_cast<int>(missionConList.size()); ++i)
        if (missionConList[i])
            missionConList[i]->SetStar(
                i < static_cast<int>(missionClearList.size()) ? missionClearList[i] : 0);
}

void MissionStarPanel::Show() {
    gameObject()->SetActive(true);
    for (const Element& e : elements_) e.object->transform().localPosition = e.rest;
}

void MissionStarPanel::Hide() {
    gameObject()->SetActive(false);
}

void MissionStarPanel::ShowAnimation() {
    if (auto* cg = gameObject()->GetComponent<sb::CanvasGroup>()) {
        cg->SetAlpha(0);
        sb::ui::Fade(cg, 1, kFadeTime);
    }
    for (const Element& e : elements_) {
        // A slide still running would fight the new one over the position. The start is taken from
        // the rest position, not the current one, so repeated calls don't drift: a rest x of 40
        // always starts at 55.
        sb::tween::Kill(e.object);
        e.object->transform().localPosition = {e.rest.x + kSlide, e.rest.y, e.rest.z};
        sb::tween::LocalMove(e.object, e.rest, kSlideTime)->SetDelay(e.delay);
    }
}

void MissionStageController::Find() {
    mission1Con = FindStar("Mission1");
    mission2Con = FindStar("Mission2");
    mission3Con = FindStar("Mission3");
    mission4Con = FindStar("Mission4");
    missionConList = {mission1Con, mission2Con, mission3Con, mission4Con};
    AddElement(mission1Con ? mission1Con->gameObject() : nullptr, 0.1f);
    AddElement(mission2Con ? mission2Con->gameObject() : nullptr, 0.15f);
    AddElement(mission3Con ? mission3Con->gameObject() : nullptr, 0.2f);
    // The last slide ends at 0.25 + 0.2 = 0.45, just inside the 0.5 fade.
    AddElement(mission4Con ? mission4Con->gameObject() : nullptr, 0.25f);
}

}  // namespace game
