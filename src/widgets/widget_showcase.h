#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace game {

// Drives the widgets of the fixture scene so a headless run shows them in use: a count, a
// countdown, a toggle that flips when tapped, the offer bubble, mission stars, the not-ready
// notice, a looping simple animation, and the stamina counter's countdown once the saved state
// is loaded (as the title scene would).
//
// Settings: {"coinView","restTime","toggle","fukidashi","notice","animation","starEarned",
//            "starAnimated","starEmpty",
//            "stamina" (an inactive object with the StaminaManager),"staminaRest": paths, "texts":
//            [paths], "coins":12345, "seconds":3725, "state":"pop"}
class WidgetShowcase : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

  private:
    sb::Routine StartStamina();
    void Loop();
    void Tick();
    sb::Weak<sb::GameObject> coinView_, restTime_, toggle_, fukidashi_, notice_, animation_,
        starEarned_, starAnimated_, starEmpty_, stamina_, staminaRest_;
    std::vector<sb::Weak<sb::GameObject>> texts_;
    int coins_ = 12345;
    int seconds_ = 3725;
    int startStamina_ = -1;
    std::string state_ = "pop";
    bool on_ = true;
};

}  // namespace game
