/*
 * Declares the component through which the match sets up, animates and listens to its pitchers.
 * The two SetPitcher calls fill the weak slots that the other methods act on, and those methods
 * skip an empty slot. Listeners attach to the events here and not to a pitcher's own, so they stay
 * attached when the pitcher is replaced.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class PitcherController;

// Owns the match's pitcher (two on parallel stage 10) and relays its releases as one-shot
// events.
//
// Settings: "pitcher1" .. "pitcher11", "pPitcher1" .. "pPitcher9", "pPitcher10R",
// "pPitcher10L": template names.
class PitcherManager : public sb::Component {
  public:
    std::vector<std::string> pitcherTemplateList;
    std::string pPitcher10R, pPitcher10L;
    std::vector<std::string> pPitcherTemplateList;
    sb::Weak<sb::GameObject> pitcher;
    sb::Weak<PitcherController> pitcherController;
    sb::Weak<sb::GameObject> pitcher2nd;
    sb::Weak<PitcherController> pitcherController2nd;
    sb::Event myEvent;
    // Set by SetPitcherParallel for stage 10 and cleared for any other stage; decides whether
    // shared calls reach the second pitcher too.
    bool isParallel10 = false;
    sb::Event EventThrow2ndBall;
    sb::Event EventOnFirstAnimationLaughEnd;

    void Configure(const sb::Settings& s) override;

    void SetPitcher(int stageNum);
    void SetPitcherParallel(int stageNum);
    void ShowPitcher();
    void Appear();
    void Idle();
    void Pitching(const std::string& ballId);
    void Pitching2nd(const std::string& ballId2nd);
    void Hit(bool isParallel10_L);
    void Damage(bool isParallel10_L);
    void Strike(bool isParallel10_L);
    void Reflect(bool isParallel10_L);
    void Lose();
    void Win();
    void FirstAnimationLaugh();

  private:
    void OnEndFirstAnimationLaugh();
    void DeletePitchers();
    PitcherController* Create(const std::string& templateName, int stageNum,
                              sb::Weak<sb::GameObject>& slot);
    PitcherController* Chosen(bool isParallel10_L) const;
    template <class F>
    void Both(F f) const;

    std::array<std::string, 11> pitcher_{};  // pitcher1 .. pitcher11
    std::array<std::string, 9> pPitcher_{};  // pPitcher1 .. pPitcher9
    sb::Event::Id throwId_ = 0, throw2Id_ = 0;
    // The pitcher whose EventThrow2ndBall holds the handler throw2Id_, or null when none is
    // pending; the id is removed only from that pitcher's event.
    PitcherController* throw2Source_ = nullptr;
};

}  // namespace game
