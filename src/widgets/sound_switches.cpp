/*
 * Connects the two sound switches to the saved settings and the live volume. A press runs Set,
 * which saves, applies the volume and calls Arm for the new state, ready for the next press.
 */
#include "widgets/sound_switches.h"

#include "audio/sound_manager.h"
#include "state/game_manager.h"
#include "widgets/on_off_toggle_controller.h"

namespace game {

void SoundSwitches::ArmFromSaved() {
    GameManager* gm = GameManager::Instance();
    const GameData* gd = gm ? gm->gameData.get() : nullptr;
    // Only a saved 1 means on.
    Arm(true, !gd || gd->bgm == 1);
    Arm(false, !gd || gd->se == 1);
}

void SoundSwitches::Arm(bool isBgm, bool on) {
    OnOffToggleController* t = isBgm ? bgm_ : se_;
    if (!t || !owner_) return;
    // Drops the handler of the previous state, so a press has a single effect. The new one
    // captures this object, which must outlive it.
    t->EventOn.Clear();
    t->EventOff.Clear();
    // Pressing the "on" button turns the sound off, and the other way round.
    (on ? t->EventOn : t->EventOff).Add(owner_, [this, isBgm, on] { Set(isBgm, !on); });
    t->SetToggle(on);
}

void SoundSwitches::Set(bool isBgm, bool on) {
    SoundManager* sm = SoundManager::Instance();
    if (sm) sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    // Without a record nothing is saved, yet the volume and switch still change. The setters take
    // the opposite of on: switching off passes true.
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) {
        if (isBgm)
            gm->SetGameDataBgm(!on);
        else
            gm->SetGameDataSe(!on);
    }
    if (sm) {
        if (isBgm)
            sm->ChangeBgmVolume(!on);
        else
            sm->ChangeSeVolume(!on);
    }
    Arm(isBgm, on);
}

void SoundSwitches::Clear() {
    // Removes the handlers but keeps the bound pointers, so ArmFromSaved can be used again.
    for (OnOffToggleController* t : {bgm_, se_})
        if (t) {
            t->EventOn.Clear();
            t->EventOff.Clear();
        }
}

}  // namespace game
