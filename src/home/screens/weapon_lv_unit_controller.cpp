/*
 * Draws a bat's level as a digit, a row of pips and two power-up marks. SetLv sets the whole
 * resting picture at once, while the animation methods bring in the newest part with a scale pop
 * or a fade. Configure has to run first, because SetLv indexes the pip list without a size check.
 */
#include "home/screens/weapon_lv_unit_controller.h"

#include "home/screens/digit_row.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr float kFade = 0.3f;
constexpr float kPop = 0.5f;
constexpr int kPips = 10;

void Show(sb::Image* img, bool shown) {
    if (img) img->gameObject()->SetActive(shown);
}
}  // namespace

void WeaponLvUnitController::Configure(const sb::Settings&) {
    auto image = [this](const std::string& child) { return sb::Bind<sb::Image>(this, child); };
    LvNum1 = NumberController::FindPlace(*this, "[WeaponLvUnitController]", "LvNum1");
    LvNum10 = image("LvNum10");
    // The slot is filled even when the bind gives null, so pip k stays at k - 1.
    for (int k = 1; k <= kPips; ++k) lvGaugeList.push_back(image("LvGauge" + std::to_string(k)));
    LvGaugeRainbow = image("LvGaugeRainbow");
    LvGaugePowerUp2 = image("LvGaugePowerUp2");
    cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
}

// Level 7 shows a 7 at x -37 and pips 1 to 7; level 10 shows LvNum1 as a 1 at x -42 beside
// LvNum10, with all ten pips. Level 0 hides digits and pips. isEvolution replaces the pips with
// the rainbow mark, and isEvolution2 has no effect without it.
void WeaponLvUnitController::SetLv(int lvNum, bool isEvolution, bool isEvolution2) {
    if (LvNum1) {
        digit_row::SetShown(LvNum1, lvNum >= 1);
        if (lvNum >= 1) {
            LvNum1->SetNum(lvNum >= 10 ? 1 : lvNum, false);
            LvNum1->transform().localPosition.x = lvNum >= 10 ? lvNum1xList[1] : lvNum1xList[0];
        }
    }
    Show(LvNum10, lvNum >= 10);
    for (int k = 1; k <= kPips; ++k) Show(lvGaugeList[k - 1], !isEvolution && k <= lvNum);
    Show(LvGaugeRainbow, isEvolution);
    Show(LvGaugePowerUp2, isEvolution && isEvolution2);
    // A mark that faded in keeps full alpha for the next bat.
    if (LvGaugeRainbow) LvGaugeRainbow->SetAlpha(1);
    if (LvGaugePowerUp2) LvGaugePowerUp2->SetAlpha(1);
}

void WeaponLvUnitController::FadeIn() {
    if (!cg_) return;
    cg_->SetAlpha(0);
    sb::ui::Fade(cg_, 1, kFade);
}

void WeaponLvUnitController::Pop(sb::GameObject* o) {
    if (!o) return;
    o->transform().localScale = {1.5f, 1.5f, 1};
    sb::tween::Scale(o, 1.0f, kPop)->SetEase(sb::Ease::OutBack);
}

void WeaponLvUnitController::ShowLvUpAnimation(int lvNum) {
    SetLv(lvNum, false, false);
    if (LvNum1 && lvNum >= 1) Pop(LvNum1->gameObject());
    if (LvNum10 && lvNum >= 10) Pop(LvNum10->gameObject());
    // Only the pip just gained pops; the range check keeps level 0 and levels above 10 from
    // indexing outside the list.
    if (lvNum >= 1 && lvNum <= kPips && lvGaugeList[lvNum - 1])
        Pop(lvGaugeList[lvNum - 1]->gameObject());
}

void WeaponLvUnitController::FadeMark(sb::Image* mark) {
    if (!mark) return;
    mark->gameObject()->SetActive(true);
    mark->SetAlpha(0);
    sb::ui::Fade(mark, 1, kFade);
}

void WeaponLvUnitController::ShowEvolutionAnimation() {
    for (sb::Image* pip : lvGaugeList) Show(pip, false);
    FadeMark(LvGaugeRainbow);
}

void WeaponLvUnitController::ShowEvolutionAnimation2() {
    FadeMark(LvGaugePowerUp2);
}

}  // namespace game
