/*
 * Compares the device clock with the saved date of the next reward and drives both countdowns from
 * the difference. Start looks up the components, and CountStart notes whether today's reward is
 * already claimed; until it has, CountUpdate does nothing. CountUpdate then runs each frame, sets
 * isNotYet while time remains, and uses that flag to act once when the date is reached.
 */
#include "home/shell/daily_reward_counter.h"

#include <cmath>

#include "home/screens/map_ui_controller.h"
#include "home/screens/window_daily_reward.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/scene/settings.h"
#include "platform/system/clock.h"
#include "state/game_manager.h"
#include "widgets/next_rest_time.h"

namespace game {

namespace {
// With 6 days received the wait for the seventh still counts; with 7 there is nothing left to wait
// for.
constexpr int kLastCountedDay = 6;

GameData* Data() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameData.get() : nullptr;
}

// The countdown is the object's own or that of its "NextRestTime" child.
NextRestTime* CountdownOf(sb::GameObject* o) {
    if (!o) return nullptr;
    if (NextRestTime* n = o->GetComponent<NextRestTime>()) return n;
    sb::GameObject* child = o->Find("NextRestTime");
    return child ? child->GetComponent<NextRestTime>() : nullptr;
}
}  // namespace

void DailyRewardCounter::Configure(const sb::Settings& s) {
    buttonDailyRewardWaitObj = s.Object("ButtonDailyRewardWait");
    windowDailyRewardObj = s.Object("WindowDailyReward");
    MapUiObj = s.Object("MapUi");
}

void DailyRewardCounter::Start() {
    nextRestTimeButtonWait = CountdownOf(buttonDailyRewardWaitObj);
    nextRestTimeWindow = CountdownOf(windowDailyRewardObj);
    if (windowDailyRewardObj)
        windowDailyReward = windowDailyRewardObj->GetComponent<WindowDailyReward>();
    if (MapUiObj) mapUi = MapUiObj->GetComponent<MapUiController>();
    // A missing part is no more than logged, because CountUpdate checks each pointer before using
    // it.
    if (!nextRestTimeButtonWait || !windowDailyReward || !nextRestTimeWindow || !mapUi)
        sb::log::Warn("[DailyRewardCounter] a countdown, the calendar or the map is missing");
}

void DailyRewardCounter::CountStart() {
    const GameData* g = Data();
    if (!g || g->dayGotDailyReward > kLastCountedDay) return;
    isGotToday = MapUiController::IsClaimedToday(*g, sb::Clock::Now());
}

void DailyRewardCounter::CountUpdate() {
    const GameData* g = Data();
    if (!g || g->dayGotDailyReward > kLastCountedDay || !isGotToday) return;
    const double now = sb::Clock::Now();
    double next = now;
    // Unreadable: read as now, so the next reward is offered rather than withheld.
    sb::Clock::ParseIso(g->dateNextDailyReward, next);
    const double rest = next - now;
    if (rest > 0) {
        isNotYet = true;
        // Fractions are dropped, so 59.9 seconds left is passed on as 59. A hidden countdown is
        // skipped and catches up on the first frame it is visible.
        const int sec = static_cast<int>(std::trunc(rest));
        if (nextRestTimeButtonWait && buttonDailyRewardWaitObj &&
            buttonDailyRewardWaitObj->activeInHierarchy())
            nextRestTimeButtonWait->SetRestTime(sec);
        if (nextRestTimeWindow && windowDailyRewardObj &&
            windowDailyRewardObj->activeInHierarchy() &&
            nextRestTimeWindow->gameObject()->activeInHierarchy())
            nextRestTimeWindow->SetRestTime(sec);
        return;
    }
    // Without a wait seen earlier there is nothing to switch, so a date already past when counting
    // starts has no effect here.
    if (!isNotYet) return;
    // Keeps the switch from repeating each frame. isGotToday stays set, so if the clock is moved
    // back before the date the countdown resumes.
    isNotYet = false;
    sb::trace::Emit("daily_midnight", {{"day", g->dayGotDailyReward + 1}});
    // The day offered is the one after the last received: 3 received opens day 4, not doubled.
    if (windowDailyReward && windowDailyRewardObj && windowDailyRewardObj->activeInHierarchy())
        windowDailyReward->Show(g->dayGotDailyReward + 1, false);
    if (mapUi) mapUi->ShowButtonDailyReward(*g);
}

}  // namespace game
