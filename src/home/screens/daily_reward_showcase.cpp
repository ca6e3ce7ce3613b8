/*
 * Runs the daily reward calendar and present windows on a configured day without the real window
 * manager. Start prepares the record, subscribes to both windows and then shows the calendar; a
 * claim goes through Grant, which updates the record and redraws. Update feeds the countdown from
 * the saved next date.
 */
#include "home/screens/daily_reward_showcase.h"

#include <cmath>

#include "home/screens/window_daily_reward.h"
#include "home/screens/window_daily_reward_present.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "state/game_manager.h"
#include "widgets/next_rest_time.h"

namespace game {

void DailyRewardShowcase::Configure(const sb::Settings& s) {
    calendarObj_ = s.Object("calendar");
    presentObj_ = s.Object("present");
    presentRoot_ = s.Object("presentRoot");
    day_ = s.Int("day", 1);
    got_ = s.Bool("got", false);
}

void DailyRewardShowcase::Start() {
    sb::SetLanguage(sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language()));
    calendar_ = calendarObj_ ? calendarObj_->GetComponent<WindowDailyReward>() : nullptr;
    present_ = presentObj_ ? presentObj_->GetComponent<WindowDailyRewardPresent>() : nullptr;
    GameManager* gm = GameManager::Instance();
    if (!calendar_ || !present_ || !gm) {
        sb::log::Error("[DailyRewardShowcase] needs both windows and the game manager");
        return;
    }
    // Set only once both windows and the manager are found; while it is null, Update does nothing.
    countdown_ = calendar_->nextRestTime;
    if (!gm->gameData) gm->SaveDataLoad();
    // The claims made so far, as the saved record would hold them on this day.
    gm->gameData->dayGotDailyReward = got_ ? day_ : day_ - 1;
    if (presentRoot_) presentRoot_->SetActive(false);

    calendar_->EventClaim.Add(this, [this] { Grant(false); });
    calendar_->EventOnAdx2.Add(this, [this] { Grant(true); });
    calendar_->EventClose.Add(this, [this] {
        sb::trace::Emit("daily_close");
        calendar_->gameObject()->SetActive(false);
    });
    present_->EventClose.Add(this, [this] {
        sb::trace::Emit("daily_present_close");
        if (presentRoot_) presentRoot_->SetActive(false);
    });
    // Shown after the subscriptions, so a claim or close from the window already has its handler.
    calendar_->Show(day_, got_);
    sb::trace::Emit("daily_open", {{"day", day_}, {"got", got_}});
}

void DailyRewardShowcase::Grant(bool isX2) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetGameDataDayGotDailyReward();
    sb::trace::Emit("daily_claim", {{"day", day_}, {"x2", isX2}});
    // The backdrop is activated before the present window is shown on it. The calendar is then
    // drawn with today as claimed, whatever got_ was at the start.
    if (presentRoot_) presentRoot_->SetActive(true);
    present_->Show(day_, isX2);
    calendar_->Show(day_, true);
}

void DailyRewardShowcase::Update() {
    // The null countdown also covers a failed Start, so the manager is not even asked for then.
    GameManager* gm = countdown_ ? GameManager::Instance() : nullptr;
    if (!gm || !gm->gameData) return;
    const double now = sb::Clock::Now();
    double next = now;
    if (!sb::Clock::ParseIso(gm->gameData->dateNextDailyReward, next)) {
        // A date that does not parse counts as now: the countdown shows zero.
        if (!dateLogged_)
            sb::log::Warn("[DailyRewardShowcase] next date \"" + gm->gameData->dateNextDailyReward +
                          "\" does not parse; it counts as now");
        // Update runs repeatedly, so the flag limits the warning to one for the component's
        // lifetime.
        dateLogged_ = true;
        next = now;
    }
    // Rounding up keeps the last part of a second visible: 0.2 seconds left shows as 1. A date
    // already past gives 0 rather than a negative count.
    countdown_->SetRestTime(static_cast<int>(std::max(0.0, std::ceil(next - now))));
}

}  // namespace game
