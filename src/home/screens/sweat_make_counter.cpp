/*
 * Pays sweat for the time away in one step, then once per period while running. Init feeds the
 * stored state and the elapsed seconds to Compute and writes the result back with a fresh
 * timestamp. After that a chain of one-second calls lowers sweatRestTime, and Update stores it and
 * pays out once it reaches zero. The rest time and the timestamp belong together: the next Init
 * needs both to resume in mid-period.
 */
#include "home/screens/sweat_make_counter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/system/clock.h"
#include "state/game_manager.h"

namespace game {

SweatMakeCounter::CatchUp SweatMakeCounter::Compute(int sweat, int gymLvGym, int restTime,
                                                    std::int64_t elapsed, bool isFirst) {
    const std::int64_t lv = gymLvGym;
    std::int64_t now = std::clamp(sweat, 0, kMaxSweat);
    // Whole periods pay here, except on the first run; the part period below can still pay one
    // more lv then.
    const std::int64_t credit = isFirst ? 0 : std::max<std::int64_t>(0, lv * (elapsed / kPeriod));
    const std::int64_t r = elapsed % kPeriod;  // the sign of elapsed: a clock set back is < 0
    now += credit;
    std::int64_t rest = restTime;
    // The leftover seconds run past the next payout. With lv 4, rest 1 and elapsed 12: credit 8, r
    // = 2, so 4 more is paid and rest becomes 1 + 5 - 2 = 4. With rest 3 it would just drop to 1.
    if (rest < r) {
        rest = rest + kPeriod - r;
        now += lv;
    } else {
        rest -= r;
    }
    now = std::clamp<std::int64_t>(now, 0, kMaxSweat);
    rest = std::clamp<std::int64_t>(rest, -kPeriod, 2 * kPeriod);
    return {static_cast<int>(now), static_cast<int>(rest)};
}

void SweatMakeCounter::Startup(bool isStart, bool isFirst) {
    Init(isFirst);
    if (isStart) Invoke([this] { SweatRestTimeDecrease(); }, 1.0f);
}

void SweatMakeCounter::Init(bool isFirst) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    const GameData& d = *gm->gameData;
    const CatchUp c =
        Compute(d.sweat, d.gymLvGym, d.sweatRestTime,
                static_cast<std::int64_t>(std::trunc(SecondsSince(d.lastTimeSweatGet))), isFirst);
    nowSweat = c.sweat;
    sweatRestTime = c.restTime;
    gm->SetGameDataSweatDirect(nowSweat);
    gm->SetGameDataSweatRestTime(sweatRestTime);
    // Credited: a second catch-up before the next frame must not pay the absence again.
    gm->SetGameDataLastTimeSweatGet(sb::Clock::FormatIso(sb::Clock::Now()));
    caughtUp_ = true;
}

void SweatMakeCounter::SweatRestTimeDecrease() {
    --sweatRestTime;
    // Invoke runs once, so each tick books the next.
    Invoke([this] { SweatRestTimeDecrease(); }, 1.0f);
}

void SweatMakeCounter::Update() {
    if (!Running()) return;
    UpdateData();
    UpdateSweat();
}

// Each store write is a commit: write only what changed.
void SweatMakeCounter::UpdateData() {
    GameManager* gm = GameManager::Instance();
    if (gm->gameData->sweatRestTime != sweatRestTime) gm->SetGameDataSweatRestTime(sweatRestTime);
    std::string now = sb::Clock::FormatIso(sb::Clock::Now());
    if (gm->gameData->lastTimeSweatGet != now) gm->SetGameDataLastTimeSweatGet(now);
}

void SweatMakeCounter::UpdateSweat() {
    if (sweatRestTime > 0) return;
    GameManager* gm = GameManager::Instance();
    gm->SetGameDataSweatNum(gm->gameData->gymLvGym, true);
    sweatRestTime = kPeriod;
    gm->SetGameDataSweatRestTime(sweatRestTime);
    EventOnGetSweat.Invoke();
}

}  // namespace game
