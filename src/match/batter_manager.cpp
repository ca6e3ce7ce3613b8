/*
 * Holds the current batter of a lane and forwards the match's commands to it. SetBatter builds the
 * object from a template and links its myEvent to the manager's own, so listeners subscribe here
 * once and stay connected when the batter is replaced. The batter is reached through weak
 * pointers, and its part of a command is skipped while there is none.
 */
#include "match/batter_manager.h"

#include "audio/sound_data.h"
#include "match/batter_controller.h"
#include "match/match_sound.h"
#include "match/numbered_settings.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace game {

void BatterManager::Configure(const sb::Settings& s) {
    ReadNumbered(s, "BatterR", batterR_);
    ReadNumbered(s, "BatterL", batterL_);
}

// The old batter goes first, so a missing template or component leaves the lane empty instead of
// showing the previous bat. A batterPos of 0 takes the right-handed list, any other value the
// left-handed one.
void BatterManager::SetBatter(int batterPos, int batNum) {
    DeleteBatter();
    batterRTemplateList.assign(batterR_.begin(), batterR_.end());
    batterLTemplateList.assign(batterL_.begin(), batterL_.end());
    const std::string& name = PickNumbered(
        batterPos == 0 ? batterRTemplateList : batterLTemplateList, batNum, "BatterManager");
    sb::GameObject* o = name.empty() ? nullptr : sb::World::Instantiate(name, gameObject());
    auto* c = o ? o->GetComponent<BatterController>() : nullptr;
    if (!c) {
        sb::log::Error("[BatterManager] no batter template '" + name + "'");
        // The object exists even though it lacks a BatterController, so it is destroyed here
        // rather than left in the scene without an owner.
        if (o) sb::World::Destroy(o);
        return;
    }
    batter = o;
    batterController = c;
    c->myEvent.Add(this, [this] { myEvent.Invoke(); });
}

void BatterManager::DeleteBatter() {
    // Listeners are cut before the object is destroyed, so a last clip event from the old batter
    // is not relayed to the match.
    if (BatterController* c = batterController.get()) c->myEvent.Clear();
    batterController.reset();
    if (sb::GameObject* o = batter.get()) sb::World::Destroy(o);
    batter.reset();
}

void BatterManager::HideBatter() {
    if (sb::GameObject* o = batter.get()) o->SetActive(false);
}

void BatterManager::ShowBatter() {
    if (sb::GameObject* o = batter.get()) o->SetActive(true);
}

void BatterManager::Play(const char* state) {
    if (BatterController* c = batterController.get()) c->Play(state);
}

void BatterManager::Ready() {
    Play("ready");
}
void BatterManager::Idle() {
    Play("idle");
}
void BatterManager::Wait() {
    Play("wait");
}
void BatterManager::Lose() {
    Play("lose");
}
void BatterManager::Strike() {
    Play("strike");
}

void BatterManager::Win() {
    if (BatterController* c = batterController.get()) c->Win();
}

void BatterManager::Batting() {
    if (BatterController* c = batterController.get()) c->Batting();
    // The sound is played whether or not a batter is present.
    PlayMatchSe(SoundData::SE_GAME_BATTER_BATTING);
}

void BatterManager::StrikeBroken() {
    PlayMatchSe(SoundData::SE_GAME_BATTER_BREAK);
    Play("strikeBroken");
}

void BatterManager::BattingBroken() {
    PlayMatchSe(SoundData::SE_GAME_BATTER_BREAK);
    Play("battingBroken");
}

void BatterManager::ShowAura() {
    if (BatterController* c = batterController.get()) c->ShowAura();
}

void BatterManager::HideAura() {
    if (BatterController* c = batterController.get()) c->HideAura();
}

}  // namespace game
