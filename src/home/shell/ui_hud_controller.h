#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

struct GameData;
class FooterController;
class HeaderController;
class TransitionBlackController;

// The home layer above every screen: header, footer, the black transitions and the runner that
// crosses the screen on the way to a match. It turns footer presses into its own events and
// keeps the header on the stamina as it recovers.
class UiHudController : public sb::Component {
  public:
    static constexpr float kRunFrom = 240;
    static constexpr float kRunSeconds = 2.0f;
    static constexpr float kRunDelay = 0.2f;
    static constexpr float kMatchHold = 1.5f;

    HeaderController* headerController = nullptr;
    FooterController* footerController = nullptr;
    TransitionBlackController* transitionBlackController = nullptr;
    sb::GameObject* runAnimation = nullptr;
    sb::Event StaminaGetAnimationEvent;
    sb::Event TransitionEndEvent;
    sb::Event EventOnBattle, EventOnWeapon, EventOnGym;
    sb::Event EventOnMission, EventOnMissionParallel;
    sb::Event EventOnSetting;
    sb::Event EventInTransition, EventEndTransition;
    sb::Event EventEndTutorial;
    sb::Event EventOnEndOutTransition;
    sb::Event EventMatchFailed;  // the match's scene could not be loaded

    void Configure(const sb::Settings&) override;
    void Start() override;
    void Update() override;

    void InitHeader(const GameData& gameData);
    void InitFooter(const GameData& gameData);
    void OnPlayBall();
    void SetCoin(int coinNum);
    void SetIsDisable(bool isDisable);
    void SetMissionAlert(const std::vector<int>& missionList);
    void SetMissionAlertParallel(const std::vector<int>& missionList);
    void ShowStaminaGetAnimation();
    void ShowTransitionOnly();
    void HideTransitionOnly();
    void HideTransitionDirect();

    void FooterOnBattle();
    void FooterOnWeapon();
    void FooterOnGym();
    void OnEndTutorial();

  private:
    void OnHideTransition();
    void OnShowTranstion();
    sb::Routine LoadMatch();
    sb::Event::Id blackId_ = 0, gainId_ = 0;
};

}  // namespace game
