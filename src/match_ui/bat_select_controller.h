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
class BatSelectButtonController;
class BatterSelectButtonController;
class TransitionBlackController;

// The single-bat selection of the match scene: a title, thirteen bat tiles, the batter sides,
// the two rewarded offers and Play, sliding in from the right and out to the left. A passive
// view of the match controller: it reports through its events, with the payload in
// selectBatNum and selectBatterPosNum, and marks a choice only when told (SetSelectBat,
// SetSelectBatter).
class BatSelectController : public sb::Component {
  public:
    static constexpr int kBatCount = 13;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    sb::GameObject* Title = nullptr;
    sb::GameObject* BatSelect = nullptr;
    sb::GameObject* BatterSelect = nullptr;
    std::vector<BatSelectButtonController*> BatSelectButtonControllerList;
    BatterSelectButtonController* Batter1Controller = nullptr;
    BatterSelectButtonController* Batter2Controller = nullptr;
    sb::Button* ButtonPlayBall = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;
    TransitionBlackController* transitionBlackController = nullptr;

    sb::Event batSelectEvent;
    sb::Event batterSelectEvent;
    sb::Event playBallEvent;
    sb::Event EventOnAdPlusHp;
    sb::Event EventOnAdPlusAtk;
    sb::Event onReShowTransitionEvent;
    int selectBatNum = 1;
    int selectBatterPosNum = 0;

    // The offers panel ("ButtonAdPlus") with its buttons, markers and advertisements.
    BatSelectPlusButtons plus{EventOnAdPlusHp, EventOnAdPlusAtk};

    void InitNormalMode(const std::vector<int>& batList, const std::vector<int>& batEvoList,
                        const std::vector<int>& batEvoList2, int lastBat, int lastPos);
    void InitRevengeMode(const std::vector<int>& batList, const std::vector<int>& batEvoList,
                         const std::vector<int>& batEvoList2,
                         const std::vector<int>& currentBatHpList,
                         const std::vector<int>& maxBatHpList, int lastBat, int lastPos,
                         bool isPlusHp, bool isPlusAtk, bool isSlideAnimation, bool isTransition,
                         bool isReset, bool isBgmPlay);
    // 1-based; a number outside 1..13 marks nothing.
    void SetSelectBat(int selectNum);
    // Non-zero: left-handed.
    void SetSelectBatter(int selectNum);
    void SetPlusButton(bool isPlusHp, bool isPlusAtk);
    void ReShowRevengeTransition();
    void BackHomeTransition();
    void TransitionOutOnly();

    void OnSelectBat(int selectNum);
    void OnSelectBatter(int selectNum);
    void OnPlayBall();
    void OnHide();

  private:
    void BindTiles(const std::vector<int>& batList);
    void BindBatters(int lastPos);
    void BindPlay();
    std::array<sb::GameObject*, 5> Panels() const;
    BatSelectTransition transition_;
    sb::Event::Id playId_ = 0;
};

}  // namespace game
