/*
 * Moves a panel of mission rows through its whole showing. Setup parks the rows off to the side;
 * SetMissionAndShow slides them in, and the last row's arrival starts the new stars and, a little
 * later, the Next button. Pressing Next slides everything out, and the last row's exit raises
 * myEvent and deactivates the panel. The row list, the delays, the resting places and the before
 * and after lists all share one index.
 */
#include "match_ui/result_mission_panel.h"

#include "audio/sound_manager.h"
#include "match_ui/display_helpers.h"
#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/mission_view_controller.h"

namespace game {

namespace {
constexpr float kFirstStar = 0.1f;
constexpr float kStarStep = 0.1f;
constexpr float kNextDelay = 0.5f;
constexpr float kNextFade = 0.25f;
constexpr float kNextOutDelay = 0.2f;
constexpr float kNextOutSeconds = 0.15f;
}  // namespace

ResultMissionPanel::ResultMissionPanel(std::initializer_list<Row> rows) : rows_(rows) {}

void ResultMissionPanel::Configure(const sb::Settings&) {
    for (const Row& r : rows_)
        missionConList.push_back(sb::Bind<MissionViewController>(this, r.name));
    ButtonNext = sb::Bind<sb::Button>(this, "ButtonNext");
}

// Each row keeps its laid-out place to slide back to and waits off to the side.
void ResultMissionPanel::OnSubtreeConfigured() {
    for (MissionViewController* row : missionConList) {
        // A row that was not found still gets an entry, which keeps the indexes aligned.
        positions_.push_back(row ? row->transform().localPosition : sb::Vec3{});
        if (row) row->transform().localPosition.x = kParkedX;
    }
    SetShown(ButtonNext, false);
    OnRowsFound(positions_);
}

int ResultMissionPanel::Entry(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

void ResultMissionPanel::SetMissionAndShow(const std::vector<int>& before,
                                           const std::vector<int>& after) {
    beforeMissionList = before;
    afterMissionList = after;
    for (size_t i = 0; i < missionConList.size(); ++i) {
        MissionViewController* row = missionConList[i];
        if (!row) continue;
        row->SetStar(Entry(before, i));
        sb::Vec3 to = row->transform().localPosition;
        to.x = positions_[i].x;
        auto t = sb::tween::LocalMove(row->gameObject(), to, kMoveSeconds);
        t->SetDelay(rows_[i].delay);
        // The last row stands for all of them, so it needs the longest delay. With delays of 0,
        // 0.1, 0.15 and 0.2 and a 0.3 second slide, it arrives at 0.5 seconds, after the others.
        if (i + 1 == missionConList.size()) t->OnComplete([this] { StarAnimation(); });
    }
}

void ResultMissionPanel::StarAnimation() {
    for (size_t i = 0; i < missionConList.size(); ++i) {
        // Only a change from 0 to 1 pops; a star earned earlier was already set by SetStar.
        if (!(Entry(beforeMissionList, i) == 0 && Entry(afterMissionList, i) == 1)) continue;
        MissionViewController* row = missionConList[i];
        if (!row) continue;
        // The third row's star starts at 0.1 + 0.1 * 2 = 0.3 seconds. Unscaled time lets the stars
        // run even while game time is frozen.
        Invoke([row] { row->StarAnimation(); }, kFirstStar + kStarStep * static_cast<float>(i),
               sb::TimeKind::Unscaled);
    }
    Invoke([this] { ShowNextButton(); }, kNextDelay, sb::TimeKind::Unscaled);
}

void ResultMissionPanel::ShowNextButton() {
    if (!ButtonNext) return;
    sb::GameObject* next = ButtonNext->gameObject();
    next->SetActive(true);
    if (auto* cg = next->GetComponent<sb::CanvasGroup>()) {
        cg->SetAlpha(0);
        sb::ui::Fade(cg, 1, kNextFade);
    }
    // Drops the binding of an earlier showing, so one press never calls Hide twice.
    ButtonNext->onClick.Remove(nextId_);
    nextId_ = ButtonNext->onClick.Add(this, [this] { Hide(); });
}

void ResultMissionPanel::Hide() {
    // One press only: the binding goes before anything else happens.
    ButtonNext->onClick.Remove(nextId_);
    nextId_ = 0;
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    for (size_t i = 0; i < missionConList.size(); ++i) {
        MissionViewController* row = missionConList[i];
        if (!row) continue;
        sb::Vec3 to = row->transform().localPosition;
        // Rows leave on the side opposite to where they were parked, at x = -219.
        to.x = -kParkedX;
        auto t = sb::tween::LocalMove(row->gameObject(), to, kMoveSeconds);
        t->SetDelay(rows_[i].delay);
        if (i + 1 == missionConList.size()) t->OnComplete([this] { OnHide(); });
    }
    sb::Vec3 to = ButtonNext->transform().localPosition;
    to.x = kNextOutX;
    // Next is gone after 0.2 + 0.15 = 0.35 seconds, before a last row delayed by 0.2 finishes at
    // 0.5 and OnHide switches the panel off.
    sb::tween::LocalMove(ButtonNext->gameObject(), to, kNextOutSeconds)->SetDelay(kNextOutDelay);
}

void ResultMissionPanel::OnHide() {
    // Listeners run while the panel is still active.
    myEvent.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace game
