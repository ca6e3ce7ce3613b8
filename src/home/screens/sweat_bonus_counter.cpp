/*
 * Counts down to the bonus and keeps the rest time and a timestamp in the game data, so that time
 * away can be deducted later. Startup lets Init catch up and then, if asked, starts a tick that
 * repeats each second, while Update saves the state as long as Running() holds. At zero
 * EventOnBonus fires, and the count rests until OnGetBonusRestartCount.
 */
#include "home/screens/sweat_bonus_counter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/system/clock.h"
#include "state/game_manager.h"

namespace game {

int SweatBonusCounter::RestAfter(int restTime, double elapsed, bool isFirst) {
    if (elapsed >= restTime) return 0;
    if (isFirst) return kWait;
    // A rest of 100 after 40.7 seconds leaves 60. A clock set back makes elapsed negative, and the
    // clamp then caps the result at kWait.
    const double rest = static_cast<double>(restTime) - std::trunc(elapsed);
    return static_cast<int>(std::clamp(rest, 1.0, static_cast<double>(kWait)));
}

void SweatBonusCounter::Startup(bool isStart, bool isFirst) {
    Init(isFirst);
    if (isStart) Invoke([this] { sweatBonusRestTimeDecrease(); }, 1.0f);
}

void SweatBonusCounter::Init(bool isFirst) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    const GameData& d = *gm->gameData;
    sweatBonusRestTime =
        RestAfter(d.sweatBonusRestTime, SecondsSince(d.lastTimeSweatBonus), isFirst);
    isEnableBonus = sweatBonusRestTime == 0;
    gm->SetGameDataSweatBonusRestTime(sweatBonusRestTime);
    // The stamp moves together with the rest time; otherwise the next Init would deduct the same
    // absence twice.
    gm->SetGameDataLastTimeSweatBonus(sb::Clock::FormatIso(sb::Clock::Now()));
    // Set after the catch-up, so Update cannot overwrite the saved values before they were read.
    caughtUp_ = true;
    if (isEnableBonus) EventOnBonus.Invoke();
}

void SweatBonusCounter::sweatBonusRestTimeDecrease() {
    if (!isEnableBonus) {
        --sweatBonusRestTime;
        if (sweatBonusRestTime <= 0) {
            sweatBonusRestTime = 0;
            isEnableBonus = true;
            EventOnBonus.Invoke();
        }
    }
    // The tick goes on while a bonus waits, so a restart only has to reset the fields.
    Invoke([this] { sweatBonusRestTimeDecrease(); }, 1.0f);
}

void SweatBonusCounter::OnGetBonusRestartCount() {
    isEnableBonus = false;
    sweatBonusRestTime = kWait;
    // Saved with the payment: a gym hidden meanwhile stops saving, and would offer the bonus
    // again at once when it comes back.
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) {
        gm->SetGameDataSweatBonusRestTime(sweatBonusRestTime);
        gm->SetGameDataLastTimeSweatBonus(sb::Clock::FormatIso(sb::Clock::Now()));
    }
}

void SweatBonusCounter::Update() {
    if (Running()) UpdateData();
}

void SweatBonusCounter::UpdateData() {
    // Needs a GameManager with game data; Update ensures this through Running().
    GameManager* gm = GameManager::Instance();
    if (gm->gameData->sweatBonusRestTime != sweatBonusRestTime)
        gm->SetGameDataSweatBonusRestTime(sweatBonusRestTime);
    std::string now = sb::Clock::FormatIso(sb::Clock::Now());
    if (gm->gameData->lastTimeSweatBonus != now) gm->SetGameDataLastTimeSweatBonus(now);
}

}  // namespace game
