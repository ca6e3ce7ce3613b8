/*
 * Plays one pitcher's animation states and turns the events in its clips into sounds and
 * sb::Events. Pitching starts a clip; when that clip fires BallThrow or BallThrow2nd, the throw
 * sound plays and the matching event is invoked for whoever listens. Stage 8 takes its clip and
 * sound from the ball id, while other stages share one clip and pick the sound by stage number. So
 * stageNum must be set before Pitching, and next8ballID before the clip reaches NextPitching8.
 */
#include "match/pitcher_controller.h"

#include <charconv>

#include "audio/sound_data.h"
#include "match/match_sound.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/scene/world.h"
#include "platform/time/routine.h"
#include "state/game_data.h"
#include "state/game_manager.h"

namespace game {

void PitcherController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"", animator}, {"kira1", kira1}, {"kira2", kira2}, {"kira3", kira3}});
    RegisterAnimEvent("BallThrow", [this](const sb::AnimEventArg&) { BallThrow(); });
    RegisterAnimEvent("BallThrow2nd", [this](const sb::AnimEventArg&) { BallThrow2nd(); });
    RegisterAnimEvent("NextPitching8", [this](const sb::AnimEventArg&) { NextPitching8(); });
    RegisterAnimEvent("EndFirstAnimationLaugh",
                      [this](const sb::AnimEventArg&) { EndFirstAnimationLaugh(); });
}

// Invisible, and without its sparkles, until the match shows it.
void PitcherController::Awake() {
    for (auto* k : {&kira1, &kira2, &kira3})
        if (sb::GameObject* o = k->get()) o->SetActive(false);
    gameObject()->SetActive(false);
}

void PitcherController::Start() {
    GameManager* gm = sb::World::FindObjectOfType<GameManager>();
    // Without a GameManager or its data the normal list is used.
    seThrowList = ThrowSoundList(gm && gm->gameData && gm->gameData->isParallel == 1);
}

std::vector<const SoundData*> PitcherController::ThrowSoundList(bool parallel) {
    std::vector<const SoundData*> l = {
        &SoundData::SE_GAME_ENEMY_THROW_1, &SoundData::SE_GAME_ENEMY_THROW_2,
        &SoundData::SE_GAME_ENEMY_THROW_3, &SoundData::SE_GAME_ENEMY_THROW_4,
        &SoundData::SE_GAME_ENEMY_THROW_5, &SoundData::SE_GAME_ENEMY_THROW_6,
        &SoundData::SE_GAME_ENEMY_THROW_7, &SoundData::SE_GAME_ENEMY_THROW_9,
        &SoundData::SE_GAME_ENEMY_THROW_9};
    // The parallel list ends with 10 entries and the normal one with 11, so stage 11 has a throw
    // sound only in the normal list.
    if (parallel) {
        l.push_back(&SoundData::SE_GAME_BATTER_HIT_G1);
    } else {
        l.push_back(&SoundData::SE_GAME_ENEMY_THROW_10);
        l.push_back(&SoundData::SE_GAME_ENEMY_THROW_11);
    }
    return l;
}

void PitcherController::Play(const char* state) {
    if (animator) animator->Play(state);
}

void PitcherController::ShowPitcher() {
    gameObject()->SetActive(true);
}

void PitcherController::Appear() {
    Play("Idle");
}
void PitcherController::Idle() {
    Play("Form");
}
void PitcherController::Hit() {
    Play("Hit");
}
void PitcherController::Damage() {
    Play("Damage");
}
void PitcherController::Lose() {
    Play("Lose");
}
void PitcherController::Strike() {
    Play("Strike");
}
void PitcherController::FirstAnimationLaugh() {
    Play("Laugh");
}

void PitcherController::Win() {
    Play("Win");
    StartRoutine(ShowKira());
}

void PitcherController::Reflect() {
    if (animator) animator->Play("Reflect", 0, 0);
}

sb::Routine PitcherController::ShowKira() {
    for (auto* k : {&kira1, &kira2, &kira3}) {
        // The wait sits inside the loop, so the sparkles come on one by one, about 0.5, 1.0 and
        // 1.5 seconds after Win. A missing one still takes its turn.
        co_await sb::WaitForSeconds{0.5f};
        if (sb::GameObject* o = k->get()) o->SetActive(true);
    }
}

// "EnemyBall8_9" with suffix "_2" is tier 9, shown as 6: state becomes "Pitching_Ball6_2" and
// soundIndex 5. On false both outputs keep their old values.
bool PitcherController::Stage8Pitch(const std::string& ballId, const std::string& suffix,
                                    std::string& state, int& soundIndex) {
    auto sep = ballId.find('_');
    if (sep == std::string::npos) return false;
    int tier = 0;
    const char* b = ballId.data() + sep + 1;
    const char* e = ballId.data() + ballId.size();
    auto [end, ec] = std::from_chars(b, e, tier);
    // from_chars stops at the first character that is not a digit, so the end check is what
    // rejects an id such as "EnemyBall8_3x".
    if (ec != std::errc{} || end != e || tier < 1 || tier > 10) return false;
    // Tiers 8 to 10 reuse the pitches (and sounds) of tiers 5 to 7.
    int shown = tier >= 8 ? tier - 3 : tier;
    state = "Pitching_Ball" + std::to_string(shown) + suffix;
    soundIndex = shown - 1;
    return true;
}

void PitcherController::PitchStage8(const std::string& ballId, const std::string& suffix) {
    std::string state;
    int index = 0;
    if (!Stage8Pitch(ballId, suffix, state, index)) {
        sb::log::Error("[PitcherController] stage-8 ball id '" + ballId + "' has no tier 1 to 10");
        return;
    }
    // Only remembered here; it is played when the clip fires its throw event. The list is filled
    // in Start.
    if (index < static_cast<int>(seThrowList.size())) seThrow8 = seThrowList[index];
    if (animator) animator->Play(state);
}

void PitcherController::Pitching(const std::string& ballId) {
    if (stageNum != 8) {
        Play("Pitching");
        return;
    }
    PitchStage8(ballId, "");
}

void PitcherController::NextPitching8() {
    // Called by a clip event. It also replaces seThrow8, so a BallThrow2nd that follows plays the
    // sound of the second ball.
    PitchStage8(next8ballID, "_2");
}

void PitcherController::PlayThrowSound() {
    const SoundData* sd = nullptr;
    if (stageNum == 8) {
        sd = seThrow8;
    } else if (stageNum >= 1 && stageNum <= static_cast<int>(seThrowList.size())) {
        // A stage beyond the list leaves sd null and the throw is silent.
        sd = seThrowList[stageNum - 1];
    }
    if (sd) PlayMatchSe(*sd);
}

void PitcherController::BallThrow() {
    PlayThrowSound();
    myEvent.Invoke();
}

void PitcherController::BallThrow2nd() {
    PlayThrowSound();
    EventThrow2ndBall.Invoke();
}

void PitcherController::EndFirstAnimationLaugh() {
    EventOnFirstAnimationLaughEnd.Invoke();
}

}  // namespace game
