#pragma once

#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
}

namespace game {

struct SoundData;

// The alien that pitches. Its pitch clip calls BallThrow when the ball leaves the hand (and
// BallThrow2nd for the second ball of a parallel pitch); it stays hidden until ShowPitcher.
class PitcherController : public sb::Component {
  public:
    sb::Animator* animator = nullptr;
    sb::Event myEvent;
    sb::Event EventThrow2ndBall;
    sb::Event EventOnFirstAnimationLaughEnd;
    sb::Weak<sb::GameObject> kira1, kira2, kira3;
    int stageNum = 1;
    std::vector<const SoundData*> seThrowList;
    const SoundData* seThrow8 = nullptr;
    std::string next8ballID;

    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Start() override;

    void ShowPitcher();
    void Appear();
    void Idle();
    void Hit();
    void Damage();
    void Lose();
    void Strike();
    void Win();
    void Reflect();
    void FirstAnimationLaugh();
    void Pitching(const std::string& ballId);

    // Clip callbacks.
    void BallThrow();
    void BallThrow2nd();
    void NextPitching8();
    void EndFirstAnimationLaugh();

    // The throw sounds by stage - 1, of the normal modes or of the parallel world.
    static std::vector<const SoundData*> ThrowSoundList(bool parallel);
    // Stage 8's pitch state for a ball id ("EnemyBall8_<tier>") and the index of its sound in
    // the throw list; `suffix` is "_2" for the second ball of a parallel pitch. False for an id
    // without a tier 1 to 10.
    static bool Stage8Pitch(const std::string& ballId, const std::string& suffix,
                            std::string& state, int& soundIndex);

  private:
    void Play(const char* state);
    sb::Routine ShowKira();
    void PlayThrowSound();
    void PitchStage8(const std::string& ballId, const std::string& suffix);
};

}  // namespace game
