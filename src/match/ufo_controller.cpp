/*
 * Starts the UFO's animator clips, two of them together with a sound, and passes the clip event
 * EndAnimation on through myEvent, so that a listener can wait for a clip to finish.
 */
#include "match/ufo_controller.h"

#include "audio/sound_data.h"
#include "match/match_sound.h"
#include "platform/anim/animator.h"
#include "platform/scene/bind.h"

namespace game {

void UfoController::Configure(const sb::Settings&) {
    animator = sb::Bind<sb::Animator>(this, "");
    RegisterAnimEvent("AppearEnemy", [this](const sb::AnimEventArg&) { AppearEnemy(); });
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { EndAnimation(); });
    RegisterAnimEvent("ExplosionUfo", [this](const sb::AnimEventArg&) { ExplosionUfo(); });
}

void UfoController::AppearUfo() {
    if (animator) animator->Play("Appear");
    PlayMatchSe(SoundData::SE_GAME_UFO_LIGHTUP);
}

void UfoController::DestructionUfo() {
    if (animator) animator->Play("Destruction");
    PlayMatchSe(SoundData::SE_GAME_UFO_EXPLOSION_BEFORE);
}

void UfoController::Damage() {
    if (animator) animator->Play("Damage1", 0, 0);
}

void UfoController::Idle() {
    if (animator) animator->Play("Idle");
}

void UfoController::SetActiveUfo(bool active) {
    gameObject()->SetActive(active);
}

// myEvent does not say which clip ended, so a listener for one clip has to be added just before
// that clip starts.
void UfoController::EndAnimation() {
    myEvent.Invoke();
}

void UfoController::ExplosionUfo() {
    PlayMatchSe(SoundData::SE_GAME_UFO_EXPLOSION);
}

}  // namespace game
