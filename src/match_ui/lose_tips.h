#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class CanvasGroup;
class Image;
}  // namespace sb

namespace game {

// The card after a lost match that points to the bat screen and, once the gym is open, to
// the gym. It hides itself when the scene loads and slides in when shown.
//
// Settings: {"isR": true (right-handed batter: slides in from the right), "isGym": false}
class LoseTips : public sb::Component {
  public:
    static constexpr float kSlide = 0.4f;
    static constexpr float kOffset = 15;

    sb::Image* TxtTowin = nullptr;
    sb::Image* TxtWeapon = nullptr;
    sb::Button* ButtonWeapon = nullptr;
    sb::Image* TxtGym = nullptr;
    sb::Button* ButtonGym = nullptr;
    sb::Image* Line1 = nullptr;
    sb::Image* Line2 = nullptr;
    sb::Event EventOnWeaponTips;
    sb::Event EventOnGymTips;
    bool isR = true;
    bool isGym = false;

    void Configure(const sb::Settings& s) override;
    void OnSubtreeConfigured() override;

    void ShowTips();
    // Drops every click binding of the card's buttons.
    void FinalizeTips();

  private:
    void OnWeapon();
    void OnGym();
    sb::CanvasGroup* group_ = nullptr;
};

}  // namespace game
