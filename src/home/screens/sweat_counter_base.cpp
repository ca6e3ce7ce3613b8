/*
 * Decides when the gym timers may work and turns saved stamps into elapsed seconds. A subclass
 * sets caughtUp_ in its Init, and hiding the object clears it.
 */
#include "home/screens/sweat_counter_base.h"

#include "platform/core/log.h"
#include "platform/system/clock.h"
#include "state/game_manager.h"

namespace game {

bool SweatCounterBase::Running() const {
    if (!caughtUp_) return false;
    GameManager* gm = GameManager::Instance();
    return gm && gm->gameData && gm->gameData->isGymNew != 0;
}

double SweatCounterBase::SecondsSince(const std::string& stamp) const {
    double last = 0;
    // Negative when the stamp lies ahead of the clock.
    if (sb::Clock::ParseIso(stamp, last)) return sb::Clock::Now() - last;
    sb::log::Warn("[SweatCounter] '" + name() + "' stamp \"" + stamp +
                  "\" does not parse; no time passed");
    return 0;
}

// Hidden, the gym counts from its last stamp when it opens again.
void SweatCounterBase::OnDisable() {
    caughtUp_ = false;
}

void SweatCounterBase::OnApplicationPause(bool paused) {
    // Running() limits this to timers that have already caught up once in this showing.
    if (!paused && isActiveAndEnabled() && Running()) Init(false);
}

}  // namespace game
