#include "state/stamina_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/system/clock.h"
#include "state/game_manager.h"

namespace game {

int StaminaManager::RecoveryTime(int gymLvTime) {
    // A damaged gym level must not make the period zero or negative.
    return std::max(1, GameManager::StaminaRecoveryTime - 3 * gymLvTime);
}

StaminaManager::CatchUp StaminaManager::Compute(int stamina, int staminaMax, int restTime,
                                                std::int64_t elapsed, int period) {
    if (stamina >= staminaMax) return {stamina, period};
    std::int64_t now = stamina;
    std::int64_t rest = restTime;
    const std::int64_t n = elapsed / period;
    const std::int64_t r = elapsed % period;  // the sign of elapsed: a clock set back is < 0
    if (n > 0) now += n;
    if (rest >= r) {
        rest -= r;
    } else {
        now += 1;
        rest += period - r;
    }
    if (now >= staminaMax) return {staminaMax, period};
    // A clock set back gives time back, but never more than one period: the home shows the
    // countdown with one minutes digit.
    return {static_cast<int>(now), static_cast<int>(std::clamp<std::int64_t>(rest, 0, period))};
}

GameManager* StaminaManager::Manager() const {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameData) return gm;
    static bool said = false;
    // A scene shown without the title (a content check, a tool) has no record yet.
    if (!said) sb::log::Warn("[StaminaManager] no game record: stamina does not recover");
    said = true;
    return nullptr;
}

int StaminaManager::GetStaminaRecoveryTime() const {
    GameManager* gm = GameManager::Instance();
    return RecoveryTime(gm && gm->gameData ? gm->gameData->gymLvTime : 0);
}

void StaminaManager::Start() {
    Init();
    StaminaRestTimeDecrease();
}

void StaminaManager::OnApplicationPause(bool paused) {
    if (!paused) Init();
}

void StaminaManager::Update() {
    UpdateData();
    UpdateStamina();
}

std::int64_t StaminaManager::ElapsedSinceLastTime() const {
    const GameData& d = *GameManager::Instance()->gameData;
    double last = 0;
    if (!sb::Clock::ParseIso(d.lastTime, last)) {
        sb::log::Warn("[StaminaManager] lastTime \"" + d.lastTime +
                      "\" does not parse; no time passed");
        return 0;
    }
    return static_cast<std::int64_t>(std::trunc(sb::Clock::Now() - last));
}

void StaminaManager::Init() {
    GameManager* gm = Manager();
    if (!gm) return;
    const GameData& d = *gm->gameData;
    const int period = GetStaminaRecoveryTime();
    if (d.stamina < d.staminaMax) {
        const CatchUp c =
            Compute(d.stamina, d.staminaMax, d.staminaRestTime, ElapsedSinceLastTime(), period);
        nowStamina = c.stamina;
        staminaRestTime = c.restTime;
        gm->SetGameDataStaminaDirect(nowStamina);
    } else {
        staminaRestTime = period;
    }
    gm->SetGameDataStaminaRestTime(staminaRestTime);
    // The absence is credited: a second catch-up before the next frame must not pay it again.
    gm->SetGameDataLastTime(sb::Clock::FormatIso(sb::Clock::Now()));
}

void StaminaManager::StaminaRestTimeDecrease() {
    if (GameManager* gm = Manager(); gm && gm->gameData->stamina < gm->gameData->staminaMax)
        --staminaRestTime;
    Invoke([this] { StaminaRestTimeDecrease(); }, 1.0f);
}

// Runs every frame, and each store write is a commit: write only what changed (once a second).
void StaminaManager::UpdateData() {
    GameManager* gm = Manager();
    if (!gm) return;
    if (gm->gameData->staminaRestTime != staminaRestTime)
        gm->SetGameDataStaminaRestTime(staminaRestTime);
    std::string now = sb::Clock::FormatIso(sb::Clock::Now());
    if (gm->gameData->lastTime != now) gm->SetGameDataLastTime(now);
}

void StaminaManager::UpdateStamina() {
    GameManager* gm = Manager();
    if (!gm) return;
    const GameData& d = *gm->gameData;
    if (d.stamina < d.staminaMax) {
        if (staminaRestTime <= 0) {
            gm->SetGameDataStamina(1, true);
            staminaRestTime = GetStaminaRecoveryTime();
        }
    } else {
        staminaRestTime = GetStaminaRecoveryTime();
    }
}

}  // namespace game
