/*
 * Plays a script of named calls on a match HUD, each at its frame. Start finds the controller and
 * listens to its events, Update counts frames and passes due entries to Run, and Run looks the
 * name up in a table of lambdas that unpack the arguments. Pause stands in for the pause window:
 * it stops game time and restarts it after a fixed delay, with paused_ keeping the two from
 * overlapping.
 */
#include "match_ui/hud_showcase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "match_ui/result_mission_panel.h"
#include "match_ui/ui_controller.h"
#include "match_ui/ui_tutorial_controller.h"
#include "match_ui/ui_tutorial_parallel.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"

namespace game {

namespace {
using Args = const nlohmann::json&;

// Like the readers below, this throws a json exception when the argument is missing or of the
// wrong type; Run catches it.
int I(Args a, size_t i) {
    return a.at(i).get<int>();
}
float F(Args a, size_t i) {
    return a.at(i).get<float>();
}
bool B(Args a, size_t i) {
    return a.at(i).get<bool>();
}
std::string S(Args a, size_t i) {
    return a.at(i).get<std::string>();
}
std::vector<int> L(Args a, size_t i) {
    return a.at(i).get<std::vector<int>>();
}

template <class T>
T* On(const sb::Weak<sb::GameObject>& w) {
    sb::GameObject* o = w.get();
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void HudShowcase::Configure(const sb::Settings& s) {
    hud_ = s.Object("hud");
    tutorial_ = s.Object("tutorial");
    tutorialParallel_ = s.Object("tutorialParallel");
    // A script that is not an array is ignored, and script_ keeps what it had.
    if (s.Has("script") && s.raw()["script"].is_array()) script_ = s.raw()["script"];
}

void HudShowcase::Start() {
    // No saved record is loaded here: the HUD speaks the device's language, as the title does.
    sb::SetLanguage(sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language()));
    ui_ = On<UiController>(hud_);
    if (!ui_) {
        sb::log::Error("[HudShowcase] no UiController to drive");
        // ui_ stays null, which turns Update into a no-op, so no script entry runs.
        return;
    }
    ui_->EventPause.Add(this, [this] { Pause("button"); });
    ui_->EndPlayBallAnimationEvent.Add(this, [] { sb::trace::Emit("hud_play_ball_end"); });
}

// Every EventPause is traced, so a second raise during one pause shows.
void HudShowcase::Pause(const char* by) {
    sb::trace::Emit("hud_pause", {{"by", by}});
    // A second raise must not schedule a second resume, which could end a later pause too early.
    if (paused_) return;
    paused_ = true;
    // At scale 0 a timer on game time would never elapse, so the resume below is timed on unscaled
    // time.
    sb::Time::SetTimeScale(0);
    // The pause window closes and the match calls Resume.
    Invoke(
        [this] {
            paused_ = false;
            // Returns to normal speed even if a TimeScale entry had set another scale before the
            // pause.
            sb::Time::SetTimeScale(1);
            ui_->Resume();
        },
        kPauseSeconds, sb::TimeKind::Unscaled);
}

void HudShowcase::Update() {
    if (!ui_) return;
    // The back key is ignored during a pause and leaves no trace line, unlike a repeated
    // EventPause.
    if (sb::Input::GetBackKeyDown() && !paused_) Pause("back");
    // Counts Update calls, not seconds, and paused_ does not hold the script back.
    ++frame_;
    // Entries run in list order, several in one frame if they are due. Only the head is tested:
    // with frames 10 and then 5, the second waits for frame 10 as well. An entry without a frame
    // counts as 0.
    while (next_ < script_.size() && script_[next_].value("frame", 0) <= frame_)
        Run(script_[next_++]);
}

void HudShowcase::Run(const nlohmann::json& entry) {
    // Update has already returned if ui_ is null, so Run may dereference it.
    UiController& u = *ui_;
    // Looked up for each entry, since the object is held weakly. Without it the tutorial calls
    // below are accepted and do nothing.
    auto* tut = On<UiTutorialController>(tutorial_);
    auto* tutP = On<UiTutorialParallel>(tutorialParallel_);
    // Rebuilt for each entry because the lambdas hold the locals above by reference; a static
    // table would be left with dangling ones after the first call.
    const std::map<std::string, std::function<void(Args)>, std::less<>> calls = {
        {"Init",
         [&](Args a) {
             u.Init(I(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), B(a, 5), B(a, 6), B(a, 7));
         }},
        {"InitParallel",
         [&](Args a) {
             u.InitParallel(I(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), I(a, 5), B(a, 6), B(a, 7),
                            B(a, 8));
         }},
        {"ChangeBat",
         [&](Args a) { u.ChangeBat(I(a, 0), I(a, 1), I(a, 2), I(a, 3), B(a, 4), B(a, 5)); }},
        {"ShowPlayBall", [&](Args) { u.ShowPlayBall(); }},
        {"ShowPauseButton", [&](Args) { u.ShowPauseButton(); }},
        {"HidePauseButton", [&](Args) { u.HidePauseButton(); }},
        {"SetBallNum", [&](Args a) { u.SetBallNum(I(a, 0)); }},
        {"MaxCountPlus", [&](Args a) { u.MaxCountPlus(B(a, 0)); }},
        {"SetEnemyHpGauge", [&](Args a) { u.SetEnemyHpGauge(F(a, 0), F(a, 1), F(a, 2), B(a, 3)); }},
        {"SetBatHpGauge", [&](Args a) { u.SetBatHpGauge(F(a, 0), F(a, 1), F(a, 2), B(a, 3)); }},
        {"SetBatHpGaugeParallelR",
         [&](Args a) { u.SetBatHpGaugeParallelR(F(a, 0), F(a, 1), F(a, 2), B(a, 3)); }},
        {"SetBatHpGaugeParallelL",
         [&](Args a) { u.SetBatHpGaugeParallelL(F(a, 0), F(a, 1), F(a, 2), B(a, 3)); }},
        {"HideBatDamageNum", [&](Args) { u.HideBatDamageNum(); }},
        {"ShowJudge", [&](Args a) { u.ShowJudge(S(a, 0), B(a, 1)); }},
        {"ShowJudgeParallel", [&](Args a) { u.ShowJudgeParallel(S(a, 0), B(a, 1), B(a, 2)); }},
        {"StopAndHideJudge", [&](Args) { u.StopAndHideJudge(); }},
        {"StopAndHideJudgeParallel", [&](Args) { u.StopAndHideJudgeParallel(); }},
        {"ShowCombo", [&](Args a) { u.ShowCombo(I(a, 0)); }},
        {"HideCombo", [&](Args) { u.HideCombo(); }},
        {"SetSpGauge", [&](Args a) { u.SetSpGauge(F(a, 0), B(a, 1)); }},
        {"SetSpGaugeParallelR", [&](Args a) { u.SetSpGaugeParallelR(F(a, 0), B(a, 1)); }},
        {"SetSpGaugeParallelL", [&](Args a) { u.SetSpGaugeParallelL(F(a, 0), B(a, 1)); }},
        {"HideHud", [&](Args a) { u.HideHud(B(a, 0)); }},
        {"SetActiveHpSpGauge", [&](Args a) { u.SetActiveHpSpGauge(B(a, 0)); }},
        {"SetActiveHpSpGaugeParallel", [&](Args a) { u.SetActiveHpSpGaugeParallel(B(a, 0)); }},
        {"HideEnemyHpGauge", [&](Args) { u.HideEnemyHpGauge(); }},
        {"HideBatHpGauge", [&](Args) { u.HideBatHpGauge(); }},
        {"HideSpGauge", [&](Args) { u.HideSpGauge(); }},
        {"ShowTutorial",
         [&](Args a) {
             if (tut) tut->ShowTutorial(I(a, 0));
         }},
        {"HideTutorial",
         [&](Args a) {
             if (tut) tut->HideTutorial(I(a, 0));
         }},
        {"ShowTutorialParallel",
         [&](Args a) {
             if (tutP) tutP->ShowTutorial(I(a, 0));
         }},
        {"HideTutorialParallel",
         [&](Args a) {
             if (tutP) tutP->HideTutorial(I(a, 0));
         }},
        {"TimeScale", [&](Args a) { sb::Time::SetTimeScale(F(a, 0)); }},
        // A child of the match canvas shown or hidden, as the result flow would, or an object
        // of the scene (the backdrop of a mode).
        {"SetActive",
         [&](Args a) {
             sb::GameObject* o = u.gameObject()->Find(S(a, 0));
             // A HUD child wins over a scene object of the same name, and a name found in neither
             // is skipped.
             if (!o) o = sb::World::ActiveScene()->Find(S(a, 0));
             if (o) o->SetActive(B(a, 1));
         }},
        {"ShowMission",
         [&](Args a) {
             sb::GameObject* o = u.gameObject()->Find(S(a, 0));
             auto* p = o ? o->GetComponent<ResultMissionPanel>() : nullptr;
             if (!p) return;
             o->SetActive(true);
             // Bound before the panel starts, so an end raised inside the call below would still
             // be traced.
             p->myEvent.Add(this, [] { sb::trace::Emit("hud_mission_done"); });
             p->SetMissionAndShow(L(a, 1), L(a, 2));
         }},
    };
    const std::string call = entry.value("call", std::string());
    // Calls without parameters may leave "args" out. A call that needs some then fails on its
    // first read and is logged as bad arguments.
    const nlohmann::json args = entry.value("args", nlohmann::json::array());
    auto it = calls.find(call);
    if (it == calls.end()) {
        sb::log::Error("[HudShowcase] unknown call '" + call + "'");
        // Only this entry is lost; Update has already moved past it and the script goes on.
        return;
    }
    try {
        // Arguments are read before the HUD method is entered, so a bad entry for a plain HUD call
        // changes nothing. ShowMission differs: its panel is already active when the two lists are
        // read.
        it->second(args);
    } catch (const nlohmann::json::exception& e) {
        sb::log::Error("[HudShowcase] bad arguments for '" + call + "': " + e.what());
    }
}

}  // namespace game
