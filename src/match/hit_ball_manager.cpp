/*
 * Creates a hit ball from the current bat's template, plays its clip with the matching sounds, and
 * passes the ball's own events on to the lane's listeners. SetBall has to choose the template
 * before HitBall can create anything. Several balls can be alive at once, while ball and
 * ballController follow only the newest.
 */
#include "match/hit_ball_manager.h"

#include <algorithm>

#include "audio/sound_data.h"
#include "match/hit_ball_controller.h"
#include "match/match_sound.h"
#include "match/numbered_settings.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace game {

void HitBallManager::Configure(const sb::Settings& s) {
    ReadNumbered(s, "ball", ball_);
}

void HitBallManager::SetBall(int batID, bool last) {
    // Affects later hits only; a ball already flying keeps its object and clip.
    ballTemplateList.assign(ball_.begin(), ball_.end());
    currentBallTemplate = PickNumbered(ballTemplateList, batID, "HitBallManager");
    isLastStage = last;
}

std::vector<const SoundData*> HitBallManager::HitSounds(const std::string& animationID) {
    if (animationID == "s")
        return {&SoundData::SE_GAME_BATTER_HIT_P_SP, &SoundData::SE_GAME_BATTER_HIT_SP};
    if (animationID == "p") return {&SoundData::SE_GAME_BATTER_HIT_P_SP};
    if (animationID == "o") return {&SoundData::SE_GAME_BATTER_HIT_G2};
    // Every other name lands here, the reflected-ball clips included.
    return {&SoundData::SE_GAME_BATTER_HIT_G1};
}

void HitBallManager::HitBall(const std::string& animationID) {
    sb::GameObject* o = currentBallTemplate.empty()
                            ? nullptr
                            : sb::World::Instantiate(currentBallTemplate, gameObject());
    auto* c = o ? o->GetComponent<HitBallController>() : nullptr;
    if (!c) {
        sb::log::Error("[HitBallManager] no hit-ball template '" + currentBallTemplate + "'");
        if (o) sb::World::Destroy(o);
    } else {
        ball = o;
        ballController = c;
        live_.emplace_back(c);
        // Each ball's handlers act on that ball, so an older ball still finishing its clip
        // never deletes or reports for a newer one.
        c->ExplotionEvent.Add(this, [this, c] {
            // Cleared before reporting, so one ball reports its explosion at most once.
            c->ExplotionEvent.Clear();
            myEvent.Invoke();
        });
        c->EndEvent.Add(this, [this, c] {
            c->EndEvent.Clear();
            Delete(c);
        });
        c->EndEventP10.Add(this, [this, c] {
            c->EndEventP10.Clear();
            // The ball is deleted first, so listeners of endP10Event no longer find it as the
            // current one.
            Delete(c);
            endP10Event.Invoke();
        });
        // Played only after the handlers are in place, so no event of the clip is missed.
        c->PlayBall(animationID, isLastStage);
    }
    for (const SoundData* sd : HitSounds(animationID)) PlayMatchSe(*sd);
}

void HitBallManager::Delete(HitBallController* c) {
    c->ExplotionEvent.Clear();
    c->EndEvent.Clear();
    c->EndEventP10.Clear();
    // Also drops entries whose ball is already gone.
    std::erase_if(live_,
                  [c](const sb::Weak<HitBallController>& w) { return !w.get() || w.get() == c; });
    // Deleting an older ball leaves the handles to the newest untouched.
    if (ballController.get() == c) {
        ballController.reset();
        ball.reset();
    }
    sb::World::Destroy(c->gameObject());
}

void HitBallManager::DeleteBall() {
    if (HitBallController* c = ballController.get()) Delete(c);
}

int HitBallManager::LiveBallCount() const {
    return static_cast<int>(std::count_if(live_.begin(), live_.end(), [](const auto& w) {
        return w.get() && !w.get()->IsDestroyPending();
    }));
}

}  // namespace game
