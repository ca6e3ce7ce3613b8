#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace sb

namespace game {

// The footer's first-time hints over a dark veil: the bat screen tab after the first match, and
// the locked gym tab once stage 3 is open. A tap ends a hint once it has fully appeared.
class FooterTutorial : public sb::Component {
  public:
    static constexpr float kVeilAlpha = 0.5f;
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kHintRise = 15;
    static constexpr float kFadeOut = 0.2f;

    sb::Image* BlackAlphaHud = nullptr;
    sb::Image* ButtonWeaponImage = nullptr;
    sb::Image* TutorialWeapon = nullptr;
    sb::CanvasGroup* blackAlphaCG = nullptr;
    sb::CanvasGroup* buttonWeaponCG = nullptr;
    sb::CanvasGroup* tutorialWeaponCG = nullptr;
    sb::Event EventEndTutorial;
    sb::GameObject* ButtonGymDisable = nullptr;
    sb::GameObject* TutorialGym = nullptr;
    sb::CanvasGroup* buttonGymCG = nullptr;
    sb::CanvasGroup* tutorialGymCG = nullptr;
    int tutorialNum = 0;

    void Configure(const sb::Settings&) override;
    void Update() override;

    void ShowTutorial();
    void ShowTutorialGym();
    void EndTutorial();
    void OnShowTutorial();
    void OnShowTutorialGym();
    void OnFadeTutorial();

  private:
    // The veil, then the lit tab and its hint, which drops into place as it fades in.
    void Appear(sb::CanvasGroup* tab, sb::GameObject* hint, sb::CanvasGroup* hintGroup);
    sb::CanvasGroup* ownCG_ = nullptr;
};

}  // namespace game
