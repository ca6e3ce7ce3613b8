/*
 * Draws one bat's detail and offers the single action open to it. SetBatDetail draws a newly shown
 * bat with fades, while SetChangeStatus updates the same bat after a purchase or upgrade; both
 * build the stat records, set the gauges and end in CheckStatusAndShowButtons. That hides every
 * action and then shows one button or notice. A press runs the bound handler, which passes through
 * Press to one of the four events; the owner does the spending and then draws again.
 */
#include "home/screens/weapon_detail_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/button_weapon_controller.h"
#include "home/screens/weapon_atk_unit_controller.h"
#include "home/screens/weapon_cri_unit_controller.h"
#include "home/screens/weapon_hp_unit_controller.h"
#include "home/screens/weapon_lv_unit_controller.h"
#include "home/screens/weapon_name_controller.h"
#include "home/screens/weapon_prt_unit_controller.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "state/bat_data.h"

namespace game {

namespace {
constexpr float kFade = 0.3f;
constexpr float kExplainDelay = 0.25f;
constexpr int kMaxLevel = 10;
// The values of evolution and evolution2: 2 is bought, 1 can be bought, and anything else is
// treated as not open yet.
constexpr int kDone = 2;
constexpr int kAvailable = 1;

void SetShown(sb::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void WeaponDetailController::Configure(const sb::Settings&) {
    // A repeated name binds two components of the same object: the button or image to show, and
    // the controller that writes its price.
    sb::BindAll(this, {
                          {"WeaponName", nameCon},
                          {"LvUnit", lvCon},
                          {"HpUnit", hpCon},
                          {"AtkUnit", atkCon},
                          {"CriUnit", criCon},
                          {"PrtUnit", prtCon},
                          {"Explain", explain},
                          {"ButtonBuy", buttonBuy},
                          {"ButtonBuy", buttonBuyController},
                          {"ButtonBuyDisable", buttonBuyDisable},
                          {"ButtonBuyDisable", buttonBuyDisableController},
                          {"ButtonLevelUp", buttonLevelUp},
                          {"ButtonLevelUp", buttonLevelUpController},
                          {"ButtonLevelUpDisable", buttonLevelUpDisable},
                          {"ButtonLevelUpDisable", buttonLevelUpDisableController},
                          {"ButtonEvolution", buttonEvolution},
                          {"ButtonEvolution", buttonEvolutionController},
                          {"ButtonEvolutionDisable", buttonEvolutionDisable},
                          {"ButtonEvolutionDisable", buttonEvolutionDisableController},
                          {"ButtonEvolution2", buttonEvolution2},
                          {"ButtonEvolution2", buttonEvolutionController2},
                          {"ButtonEvolution2Disable", buttonEvolutionDisable2},
                          {"ButtonEvolution2Disable", buttonEvolutionDisableController2},
                          {"LevelMax", levelMax},
                          {"PowerMax", powerMax},
                          {"PowerMax2", powerMax2},
                          {"Day7", day7},
                      });
    // Either group may be missing; its fade is then skipped.
    cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
    explainCg_ = explain ? explain->gameObject()->GetComponent<sb::CanvasGroup>() : nullptr;
}

// The bat at its level, and at level 10 with the same power-ups: the gauges' scale.
WeaponDetailController::Records WeaponDetailController::Build(int batNum, int batLv, bool up1,
                                                              bool up2) {
    // Both records take the same power-ups, so a gauge compares like with like: a level 4 bat with
    // power-up 1 is measured against level 10 with power-up 1.
    Records r;
    r.now.SetBatData(batNum, batLv, up1, up2);
    r.max.SetBatData(batNum, kMaxLevel, up1, up2);
    return r;
}

// The PRT gauge is fed from CRIlength and the CRI gauge from CRIpower.
void WeaponDetailController::SetGauges(int batNum, const BatData& now, const BatData& max) {
    if (hpCon) hpCon->SetGauge(batNum, now.HP, max.HP);
    if (atkCon) atkCon->SetGauge(batNum, now.STR, max.STR);
    if (criCon) criCon->SetGauge(batNum, now.CRIpower, max.CRIpower);
    if (prtCon) prtCon->SetGauge(batNum, now.CRIlength, max.CRIlength);
}

void WeaponDetailController::SetBatDetail(int batNum, int batLv, int currentCoin, int evolution,
                                          int evolution2) {
    // Only a bought power-up changes the stats; an available one affects just the buttons.
    const bool up1 = evolution == kDone;
    const bool up2 = evolution2 == kDone;
    const Records r = Build(batNum, batLv, up1, up2);
    const BatData& now = r.now;
    const BatData& max = r.max;
    if (nameCon) nameCon->SetWeaponName(batNum);
    if (lvCon) {
        lvCon->SetLv(batLv, up1, up2);
        lvCon->FadeIn();
    }
    SetGauges(batNum, now, max);
    if (hpCon) hpCon->FadeIn();
    if (atkCon) atkCon->FadeIn();
    if (criCon) criCon->FadeIn();
    if (prtCon) prtCon->FadeIn();
    if (explainCg_) {
        // Alpha must drop to 0 first, or the fade to 1 would have nothing to show on a redraw. The
        // explanation starts 0.25 s late and so ends at 0.55 s, after the panel's own 0.3 s fade.
        explainCg_->SetAlpha(0);
        sb::ui::Fade(explainCg_, 1, kFade)->SetDelay(kExplainDelay);
    }
    CheckStatusAndShowButtons(batLv, batNum, currentCoin, now, evolution, evolution2);
    if (cg_) {
        cg_->SetAlpha(0);
        sb::ui::Fade(cg_, 1, kFade);
    }
}

// The name stays as it is and nothing fades, since the bat on show is the same; isLevelup picks
// between the level-up animation and a plain redraw of the level.
void WeaponDetailController::SetChangeStatus(int batNum, int batLv, int currentCoin, bool isLevelup,
                                             int evolution, int evolution2) {
    const bool up1 = evolution == kDone;
    const bool up2 = evolution2 == kDone;
    const Records r = Build(batNum, batLv, up1, up2);
    const BatData& now = r.now;
    const BatData& max = r.max;
    // The power-up state outranks isLevelup: with power-up 1 bought, the call plays that
    // animation, with both bought the second one. Power-up 2 without 1 matches no branch and
    // leaves the level row untouched.
    if (lvCon) {
        if (up1 && !up2)
            lvCon->ShowEvolutionAnimation();
        else if (up1 && up2)
            lvCon->ShowEvolutionAnimation2();
        else if (!up1 && !up2 && isLevelup)
            lvCon->ShowLvUpAnimation(batLv);
        else if (!up1 && !up2)
            lvCon->SetLv(batLv, false, false);
    }
    SetGauges(batNum, now, max);
    CheckStatusAndShowButtons(batLv, batNum, currentCoin, now, evolution, evolution2);
}

// Returns to a state with no action, so that the caller need show just one. The live buttons also
// lose their handlers, so none from an earlier bat remains bound.
void WeaponDetailController::HideActions() {
    for (sb::Button* b : {buttonBuy, buttonLevelUp, buttonEvolution, buttonEvolution2}) {
        if (!b) continue;
        b->onClick.Clear();
        SetShown(b, false);
    }
    for (sb::Image* i : {buttonBuyDisable, buttonLevelUpDisable, buttonEvolutionDisable,
                         buttonEvolutionDisable2, levelMax, powerMax, powerMax2, day7})
        SetShown(i, false);
}

// The handler is a member pointer, so one routine serves all four actions. Clearing before adding
// keeps it at one handler per button.
void WeaponDetailController::ShowLive(sb::Button* b, ButtonWeaponController* price, int coin,
                                      bool evo2, void (WeaponDetailController::*handler)()) {
    if (!b) return;
    SetShown(b, true);
    if (price) price->SetCoin(coin, evo2);
    b->onClick.Clear();
    b->onClick.Add(this, [this, handler] { (this->*handler)(); });
}

// Shows the price the player can't meet on an image, with no click bound.
void WeaponDetailController::ShowGreyed(sb::Image* img, ButtonWeaponController* price, int coin,
                                        bool evo2) {
    SetShown(img, true);
    if (price) price->SetCoin(coin, evo2);
}

void WeaponDetailController::ShowNotice(sb::Image* img) {
    SetShown(img, true);
}

// Walks the bat's progress in order: not owned, below level 10, power-up 1, power-up 2. Each stage
// returns, so a later stage is reached only when the earlier ones are complete. batData must be
// the record of the current level, since the prices are read from it.
void WeaponDetailController::CheckStatusAndShowButtons(int batLv, int batNum, int currentCoin,
                                                       const BatData& batData, int evolution,
                                                       int evolution2) {
    HideActions();
    auto offer = [&](sb::Button* live, ButtonWeaponController* livePrice, sb::Image* greyed,
                     ButtonWeaponController* greyedPrice, int price, bool evo2,
                     void (WeaponDetailController::*handler)()) {
        // Exact change is enough: at a price of 500, 500 coins give the live button and 499 the
        // greyed one.
        if (currentCoin >= price)
            ShowLive(live, livePrice, price, evo2, handler);
        else
            ShowGreyed(greyed, greyedPrice, price, evo2);
    };
    if (batLv <= 0) {
        // This bat has no price to pay: until it is owned, the day-7 notice stands in for the buy
        // button.
        if (batNum == kDailyRewardBat)
            ShowNotice(day7);
        else
            offer(buttonBuy, buttonBuyController, buttonBuyDisable, buttonBuyDisableController,
                  batData.PRICE, false, &WeaponDetailController::OnBuy);
        return;
    }
    if (batLv < kMaxLevel) {
        offer(buttonLevelUp, buttonLevelUpController, buttonLevelUpDisable,
              buttonLevelUpDisableController, batData.LevelupPlice, false,
              &WeaponDetailController::OnLevelUp);
        return;
    }
    if (evolution != kDone) {
        // The price of power-up 1 is read from SKILLNUM. A bat at level 10 whose power-up isn't
        // open yet shows the level notice instead.
        if (evolution == kAvailable)
            offer(buttonEvolution, buttonEvolutionController, buttonEvolutionDisable,
                  buttonEvolutionDisableController, batData.SKILLNUM, false,
                  &WeaponDetailController::OnEvolution);
        else
            ShowNotice(levelMax);
        return;
    }
    // Reached with power-up 1 bought: powerMax2 marks both as done, powerMax means the second
    // isn't open yet.
    if (evolution2 == kDone)
        ShowNotice(powerMax2);
    else if (evolution2 == kAvailable)
        offer(buttonEvolution2, buttonEvolutionController2, buttonEvolutionDisable2,
              buttonEvolutionDisableController2, batData.PowerUp2Plice, true,
              &WeaponDetailController::OnEvolution2);
    else
        ShowNotice(powerMax);
}

// The shared path of the four handlers. A press during an animation is dropped before the clear,
// so the button stays bound and works afterwards.
void WeaponDetailController::Press(sb::Button* b, bool levelUpSound, sb::Event& e) {
    if (isAnimating) return;
    // One press per draw: the next draw binds the button again.
    if (b) b->onClick.Clear();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(levelUpSound ? SoundData::SE_UI_WEAPON_LEVELUP : SoundData::SE_UI_WEAPON_BUY, 0);
    // Must come after the clear: a listener may redraw at once and bind the button again, and a
    // later clear would remove that new handler.
    e.Invoke();
}

void WeaponDetailController::OnBuy() {
    Press(buttonBuy, false, EventBuy);
}
void WeaponDetailController::OnLevelUp() {
    Press(buttonLevelUp, true, EventLevelUp);
}
void WeaponDetailController::OnEvolution() {
    Press(buttonEvolution, true, EventEvolution);
}
void WeaponDetailController::OnEvolution2() {
    Press(buttonEvolution2, true, EventEvolution2);
}

}  // namespace game
