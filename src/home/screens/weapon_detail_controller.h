/*
 * Declares the view of one bat, which draws what it is given and reports presses without changing
 * the player's data. The caller passes level, coins and power-up states into a draw method and
 * listens to the four events. After handling an event it must draw again, because a press unbinds
 * its button. Configure has to run before the first draw, as it fills the child pointers.
 */
#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/bat_data.h"

namespace sb {
class Button;
class CanvasGroup;
class Image;
}  // namespace sb

namespace game {

class ButtonWeaponController;
class WeaponAtkUnitController;
class WeaponCriUnitController;
class WeaponHpUnitController;
class WeaponLvUnitController;
class WeaponNameController;
class WeaponPrtUnitController;

// The detail of the bat on show: name, level, four stats, an explanation and one action (buy,
// level-up, power-up 1 or 2, live or greyed by the coins, or a notice when none is open).
class WeaponDetailController : public sb::Component {
  public:
    // Its unowned state shows the day7 notice instead of a buy button.
    static constexpr int kDailyRewardBat = 13;

    // Null until Configure binds them, and a child that isn't found must be allowed for: the
    // drawing code checks each before use.
    WeaponNameController* nameCon = nullptr;
    WeaponLvUnitController* lvCon = nullptr;
    WeaponHpUnitController* hpCon = nullptr;
    WeaponAtkUnitController* atkCon = nullptr;
    WeaponCriUnitController* criCon = nullptr;
    WeaponPrtUnitController* prtCon = nullptr;
    sb::Image* explain = nullptr;
    // Each action has a set of four: the live button with its price, and the greyed image with its
    // own price. A draw shows at most one half of one set.
    sb::Button* buttonBuy = nullptr;
    ButtonWeaponController* buttonBuyController = nullptr;
    sb::Image* buttonBuyDisable = nullptr;
    ButtonWeaponController* buttonBuyDisableController = nullptr;
    sb::Button* buttonLevelUp = nullptr;
    ButtonWeaponController* buttonLevelUpController = nullptr;
    sb::Image* buttonLevelUpDisable = nullptr;
    ButtonWeaponController* buttonLevelUpDisableController = nullptr;
    sb::Button* buttonEvolution = nullptr;
    ButtonWeaponController* buttonEvolutionController = nullptr;
    sb::Image* buttonEvolutionDisable = nullptr;
    ButtonWeaponController* buttonEvolutionDisableController = nullptr;
    sb::Button* buttonEvolution2 = nullptr;
    ButtonWeaponController* buttonEvolutionController2 = nullptr;
    sb::Image* buttonEvolutionDisable2 = nullptr;
    ButtonWeaponController* buttonEvolutionDisableController2 = nullptr;
    // Notices shown in place of an action; HideActions turns them off along with the buttons.
    sb::Image* levelMax = nullptr;
    sb::Image* powerMax = nullptr;
    sb::Image* powerMax2 = nullptr;
    sb::Image* day7 = nullptr;

    // Raised by Press after the sound, with no arguments, so the listener must know which bat is
    // selected.
    sb::Event EventBuy;
    sb::Event EventLevelUp;
    sb::Event EventEvolution;
    sb::Event EventEvolution2;
    // Blocks presses but not drawing. Nothing in this class sets it, so whoever turns it on must
    // turn it off again.
    bool isAnimating = false;

    void Configure(const sb::Settings&) override;

    // For a bat coming on show; use SetChangeStatus for a change to the bat already shown.
    void SetBatDetail(int batNum, int batLv, int currentCoin, int evolution, int evolution2);
    void SetChangeStatus(int batNum, int batLv, int currentCoin, bool isLevelup, int evolution,
                         int evolution2);
    void CheckStatusAndShowButtons(int batLv, int batNum, int currentCoin, const BatData& batData,
                                   int evolution, int evolution2);
    void OnBuy();
    void OnLevelUp();
    void OnEvolution();
    void OnEvolution2();
    void SetIsAnimating(bool v) { isAnimating = v; }

  private:
    // Stats at the current level and at level 10, built together so the gauges share one scale.
    struct Records {
        BatData now, max;
    };
    static Records Build(int batNum, int batLv, bool up1, bool up2);
    void SetGauges(int batNum, const BatData& now, const BatData& max);
    void HideActions();
    void ShowLive(sb::Button* b, ButtonWeaponController* price, int coin, bool evo2,
                  void (WeaponDetailController::*handler)());
    void ShowGreyed(sb::Image* img, ButtonWeaponController* price, int coin, bool evo2);
    void ShowNotice(sb::Image* img);
    // b is the pressed button and may be null: the sound and the event still follow.
    void Press(sb::Button* b, bool levelUpSound, sb::Event& e);
    sb::CanvasGroup* cg_ = nullptr;
    sb::CanvasGroup* explainCg_ = nullptr;
};

}  // namespace game
