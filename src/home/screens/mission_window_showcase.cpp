/*
 * Polls each frame until the chosen mission table is loaded, then opens the window once and stands
 * in for its owner. Open attaches the GET and close handlers before filling the window. A GET
 * press is traced at once, and the row is marked taken after a delay.
 */
#include "home/screens/mission_window_showcase.h"

#include <nlohmann/json.hpp>

#include "home/screens/mission_scroll_controller.h"
#include "home/screens/window_mission_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/system/system_info.h"
#include "state/game_manager.h"

namespace game {

void MissionWindowShowcase::Configure(const sb::Settings& s) {
    window_ = s.Object("window");
    parallel_ = s.Bool("parallel", false);
    stars_ = s.Int("stars", 0);
    grantFrames_ = s.Int("grantFrames", grantFrames_);
    if (s.Has("states") && s.raw()["states"].is_array())
        states_ = s.raw()["states"].get<std::vector<int>>();
}

void MissionWindowShowcase::Start() {
    sb::SetLanguage(sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language()));
    sb::GameObject* w = window_.get();
    controller_ = w ? w->GetComponent<WindowMissionController>() : nullptr;
    if (!controller_) sb::log::Error("[MissionWindowShowcase] no WindowMissionController to open");
}

void MissionWindowShowcase::Update() {
    GameManager* gm = GameManager::Instance();
    if (opened_ || !controller_ || !gm) return;
    // Tests the flag of the same table that Open will read.
    if (!(parallel_ ? gm->isMissionMasterDataParallelLoaded : gm->isMissionMasterDataLoaded))
        return;
    opened_ = true;
    Open();
}

void MissionWindowShowcase::Open() {
    GameManager* gm = GameManager::Instance();
    const auto& rows =
        parallel_ ? gm->GetMissionMasterDatasParallel() : gm->GetMissionMasterDatas();
    std::vector<int> states = states_;
    // Gives exactly one state per row: {2, 1} for four rows becomes {2, 1, 0, 0}, and surplus
    // states are cut off.
    states.resize(rows.size(), 0);
    WindowMissionController* w = controller_;
    w->EventOnGetClick.Clear();
    w->EventOnGetClick.Add(this, [this, w] {
        MissionScrollController* list = w->MissionScroll;
        sb::trace::Emit("mission_get",
                        {{"mission", w->currentMissionNum}, {"index", list->currentIndex}});
        // The frame count is turned into seconds at 60 per second, so the default 10 waits about
        // 0.17. currentMissionNum is read again when the delay ends, not kept from the press.
        Invoke(
            [w] {
                w->MissionScroll->GetDone();
                sb::trace::Emit("mission_granted", {{"mission", w->currentMissionNum}});
            },
            grantFrames_ / 60.0f);
    });
    w->EventClose.Clear();
    // The list is told to drop its rows through OnHide before the window is deactivated.
    w->EventClose.Add(this, [w] {
        sb::trace::Emit("mission_close");
        w->MissionScroll->OnHide();
        w->gameObject()->SetActive(false);
    });
    w->SetMissionWindow(stars_, states, rows);
    sb::trace::Emit("mission_open", {{"rows", static_cast<int>(rows.size())}});
}

}  // namespace game
