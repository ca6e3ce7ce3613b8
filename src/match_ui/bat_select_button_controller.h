#pragma once

#include "match_ui/select_button.h"

namespace sb {
class Image;
class Slider;
}  // namespace sb

namespace game {

class NumberController;

// One bat tile of both bat selections: frames, the bat picture, its level, power-up marks, the
// lock of a bat not owned, a broken bat's cross and hit-point gauge in a run, and the cost plate
// of the parallel selection. A click on a tile that can be chosen and is not chosen raises
// myEvent; the tile never marks itself.
class BatSelectButtonController : public SelectButton {
  public:
    static constexpr int kMaxLevel = 10;

    sb::Image* EnableFrame = nullptr;
    sb::Image* OnFrame = nullptr;
    sb::Image* DisableFrame = nullptr;
    sb::Image* Bat = nullptr;
    sb::Image* TxtLv = nullptr;
    sb::Image* NumLv = nullptr;
    NumberController* NumLvController = nullptr;
    sb::Image* NumLv0 = nullptr;
    sb::Slider* HpGauge = nullptr;
    sb::Image* BatDummy = nullptr;
    sb::Image* IconLock = nullptr;
    sb::Image* IconBatsu = nullptr;
    sb::Image* IconPowerUp = nullptr;
    sb::Image* IconPowerUp2 = nullptr;
    sb::Image* Cost = nullptr;
    NumberController* NumCost = nullptr;
    bool isDisable = false;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void InitNormalMode(int lv, bool isSelected, bool isPowerUp, bool isPowerUp2);
    void InitRevengeMode(int lv, int hp, int maxHp, bool isSelected, bool isPowerUp,
                         bool isPowerUp2);
    void InitParallel(int lv, bool isPowerUp, bool isPowerUp2, int cost);

    void SetSelected();
    void SetEnable();

  protected:
    bool Blocked() const override { return isDisable; }

  private:
    // The parts every mode draws alike: owned or locked look, marks and the level digit.
    void DrawOwned(int lv, bool isPowerUp, bool isPowerUp2);
    void DrawLocked();
};

}  // namespace game
