/*
 * Runs one bat tile: its selection marks, its click and its one-shot effects. Each Show method
 * hands a clip to Play, which shows it and waits for its event; End then hides the clip and fires
 * EventEndAnimation. running_ holds the clip in progress, so that hiding the tile midway still
 * produces the end report the screen waits for.
 */
#include "home/screens/weapon_unit_controller.h"

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/simple_animation.h"

namespace game {

void WeaponUnitController::Configure(const sb::Settings&) {
    sb::BindAll(this, {
                          {"selectedArrow", selectedArrow},
                          {"selectedLight", selectedLight},
                          {"lockOpenAnimation", lockOpenAnimation},
                          {"levelUpAnimation", levelUpAnimation},
                          {"powerUpAnimation", evolutionAnimation},
                      });
    // The clips stay hidden until Play shows one.
    for (SimpleAnimation* a : {lockOpenAnimation, levelUpAnimation, evolutionAnimation})
        if (a) a->gameObject()->SetActive(false);
    button_ = gameObject()->GetComponent<sb::Button>();
    if (button_)
        button_->onClick.Add(this, [this] { OnClick(); });
    else
        sb::log::Error("[WeaponUnitController] '" + name() + "' has no Button");
}

void WeaponUnitController::SetSelected(bool selected) {
    isSelected = selected;
    if (selectedArrow) selectedArrow->gameObject()->SetActive(selected);
    if (selectedLight) selectedLight->gameObject()->SetActive(selected);
}

void WeaponUnitController::OnClick() {
    // A tap on the tile already selected makes no sound and fires no event.
    if (isSelected) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_WEAPON_SELECT, 0);
    myEvent.Invoke();
}

void WeaponUnitController::Play(SimpleAnimation* a, const char* state) {
    if (!a) {
        // Without its effect the tile reports the end at once, so the screen is not held.
        EventEndAnimation.Invoke();
        return;
    }
    running_ = a;
    a->gameObject()->SetActive(true);
    // A clip replayed before its end would otherwise keep the old listener and report twice.
    a->myEvent.Clear();
    a->myEvent.Add(this, [this, a] { End(a); });
    a->PlayAnimation(state);
}

void WeaponUnitController::End(SimpleAnimation* a) {
    a->myEvent.Clear();
    a->gameObject()->SetActive(false);
    // Reset before the event fires, so listeners see effectRunning() as false and may start a new
    // effect without it being wiped here.
    running_ = nullptr;
    EventEndAnimation.Invoke();
}

void WeaponUnitController::ShowLockOpenAnimation() {
    Play(lockOpenAnimation, "lockOpen");
}
void WeaponUnitController::ShowLevelUpAnimation() {
    Play(levelUpAnimation, "levelup");
}
void WeaponUnitController::ShowEvolutionAnimation() {
    // Same state name as the level-up, but played on the evolution clip's own object.
    Play(evolutionAnimation, "levelup");
}
void WeaponUnitController::OnShowLockOpenAnimation() {
    if (lockOpenAnimation) End(lockOpenAnimation);
}
void WeaponUnitController::OnShowLevelUpAnimation() {
    if (levelUpAnimation) End(levelUpAnimation);
}
void WeaponUnitController::OnShowEvolutionAnimation() {
    if (evolutionAnimation) End(evolutionAnimation);
}

// Hidden mid-effect, the clip can no longer report its end: report it now.
void WeaponUnitController::OnDisable() {
    // An idle tile has no running_ clip and reports nothing when hidden.
    if (running_) End(running_);
}

}  // namespace game
