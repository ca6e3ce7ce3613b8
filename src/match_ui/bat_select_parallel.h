#pragma once

#include <array>
#include <vector>

#include "match_ui/bat_select_plus_buttons.h"
#include "match_ui/bat_select_transition.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class GameObject;
}  // namespace sb

namespace game {

class AdNotReadyYet;
class BatSelectParallelTab;
class TransitionBlackController;

// The two-bat selection of the parallel world: the tab panel with the pair of bats, the two
// rewarded offers and Play. Reports the pair through batSelectEvent (selectBatNumR,
// selectBatNumL) and Play through playBallEvent.
class BatSelectParallel : public sb::Component {
  public:
    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    sb::GameObject* Title = nullptr;
    BatSelectParallelTab* BatSelect = nullptr;
    sb::Button* ButtonPlayBall = nullptr;
    TransitionBlackController* transitionBlackController = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;

    sb::Event batSelectEvent;
    sb::Event playBallEvent;
    sb::Event onReShowTransitionEvent;
    sb::Event EventOnAdPlusHp;
    sb::Event EventOnAdPlusAtk;
    int selectBatNumR = 1;
    int selectBatNumL = 2;

    BatSelectPlusButtons plus{EventOnAdPlusHp, EventOnAdPlusAtk};

    void InitNormalMode(const std::vector<int>& batList, const std::vector<int>& batEvoList,
                        const std::vector<int>& batEvoList2, int lastBatR, int lastBatL,
                        bool isTransitionShow);
    // No mode opens the parallel selection during a run; kept for the match controller's sake.
    void InitRevengeMode(const std::vector<int>& batList, const std::vector<int>& batEvoList,
                         const std::vector<int>& currentBatHpList,
                         const std::vector<int>& maxBatHpList, int lastBat, int lastPos,
                         bool isTransition, bool isReset, bool isBgmPlay);
    void TransitionOutOnly();
    void ReShowRevengeTransition();
    void BackHomeTransition();
    void SetPlusButton(bool isPlusHp, bool isPlusAtk);

    void OnSelectBat();
    void OnPlayBall();
    void OnHide();

  private:
    std::array<sb::GameObject*, 4> Panels() const;
    BatSelectTransition transition_;
    sb::Event::Id playId_ = 0;
};

}  // namespace game
