#pragma once

#include "platform/event/event.h"
#include "platform/scene/bind.h"
#include "platform/scene/component.h"
namespace sb {
class Button;
class Image;
}  // namespace sb

namespace game {

class NumberController;
class UnitLevelUpButton;

// What the gym's three kinds of level panel share: the level digits, the live and the disabled
// level-up button with their prices, and "LevelMax" from level 100 on.
class UnitLevelPanel : public sb::Component {
  public:
    static constexpr int kMaxLevel = 100;

    NumberController* LvNum1 = nullptr;
    NumberController* LvNum10 = nullptr;
    NumberController* LvNum100 = nullptr;
    sb::Button* ButtonLevelUp = nullptr;
    UnitLevelUpButton* buttonLevelUpCost = nullptr;
    UnitLevelUpButton* ButtonLevelUpDisable = nullptr;
    sb::Image* LevelMax = nullptr;
    sb::Event EventLevelUp;

    void Configure(const sb::Settings&) override;
    // Live when the player's coins and sweat both cover the prices, else disabled.
    void SetLevelUpButton(int costCoin, int costSweat);
    void OnLevelUp();

  protected:
    virtual const char* Tag() const = 0;
    // The level digits, then the button or "LevelMax"; the kinds draw their value in between.
    void DrawLevel(int nLv);
    void DrawButton(int nLv, int costCoin, int costSweat);
    NumberController* Digit(const char* child) const;

  private:
    virtual void FindValueParts() = 0;
};

}  // namespace game
