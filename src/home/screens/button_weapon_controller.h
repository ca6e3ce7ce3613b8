#pragma once

#include "platform/scene/component.h"

namespace game {

class NumberController;

// The coin price on one action button (or its greyed image) of the bat detail, right-aligned
// without leading zeros. Only the power-up 2 objects carry a millions place.
class ButtonWeaponController : public sb::Component {
  public:
    NumberController* n1 = nullptr;
    NumberController* n10 = nullptr;
    NumberController* n100 = nullptr;
    NumberController* n1000 = nullptr;
    NumberController* n10000 = nullptr;
    NumberController* n100000 = nullptr;
    NumberController* n1000000 = nullptr;

    void Configure(const sb::Settings&) override;
    // A price longer than the places shows as the largest price they hold.
    void SetCoin(int cNum, bool isButtonEvolution2);

  private:
};

}  // namespace game
