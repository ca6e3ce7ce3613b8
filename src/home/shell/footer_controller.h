#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace sb

namespace game {

struct GameData;
class FooterTutorial;

// The home footer: the map, bat screen and gym tabs, the mission button of the current world
// and the settings button. A tab press plays the footer's transition; its middle tells which
// screen to show.
class FooterController : public sb::Component {
  public:
    static constexpr float kLowered = 80;
    static constexpr float kSlideSeconds = 0.3f;

    sb::Button* buttonBattle = nullptr;
    sb::Image* buttonBattleOn = nullptr;
    sb::Button* buttonWeapon = nullptr;
    sb::Image* buttonWeaponOn = nullptr;
    sb::Button* buttonMission = nullptr;
    sb::Image* AlertBadge = nullptr;
    sb::Button* buttonSetting = nullptr;
    sb::Button* buttonMissionParallel = nullptr;
    sb::Image* AlertBadgeParallel = nullptr;
    sb::Button* buttonGym = nullptr;
    sb::Image* buttonGymOn = nullptr;
    sb::Image* buttonGymDisable = nullptr;
    sb::Image* NewBadgeGym = nullptr;
    sb::Vec3 posButtonBattle{}, posButtonBattleOn{}, posButtonWeapon{}, posButtonWeaponOn{},
        posButtonMission{}, posButtonSetting{}, posButtonGym{};
    sb::Event EventOnBattle, EventOnWeapon, EventOnMission, EventOnSetting, EventOnGym,
        EventOnMissionParallel, EventInTransition, EventEndTransition;
    sb::Animator* animator = nullptr;
    int modeNum = 1;
    bool isDisable = false;
    FooterTutorial* footerTutorial = nullptr;
    sb::Event EventEndTutorial;

    // Whether a footer tutorial is due: the first one, or the gym's once stage 3 is open and not
    // cleared while the gym is still locked.
    static bool TutorialDue(int step, const GameData& gameData, bool gymOpen);

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void Init(const GameData& gameData);
    void SetMode(int mode);
    void SetMissionAlert(const std::vector<int>& missionList);
    void SetMissionAlertParallel(const std::vector<int>& missionList);
    void setActiveButtonGym(bool isA);

    void OnBattle();
    void OnWeapon();
    void OnGym();
    void OnMission();
    void OnMissionParallel();
    void OnSetting();
    void OnShowTransition();
    void EndTransition();

    void ShowTutorial();
    void OnHideTutorial();
    void ShowTutorialGym();
    void OnHideTutorialGym();

  private:
    void StartTransition();
    void Slide(sb::GameObject* o, float restY, float delay);
};

}  // namespace game
