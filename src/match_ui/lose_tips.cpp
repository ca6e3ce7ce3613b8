/*
 * Runs the card shown after a loss, from hidden to a pressed button. Configure finds the named
 * parts, OnSubtreeConfigured settles which gym parts are visible and hides the card, and ShowTips
 * brings it in with a fade and a slide. A press goes through FinalizeTips before its event is
 * raised, so one showing of the card reports one choice.
 */
#include "match_ui/lose_tips.h"

#include "audio/sound_data.h"
#include "match_ui/result_se.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "widgets/txt_controller.h"

namespace game {

namespace {
template <class T>
T* Part(const sb::Component& owner, const char* childName) {
    sb::GameObject* o = owner.gameObject()->FindDeep(childName);
    T* t = o ? o->GetComponent<T>() : nullptr;
    // One message covers both a missing child and a child without the component; either way the
    // caller gets null.
    if (!t) sb::log::Error("[LoseTips] '" + owner.name() + "' has no '" + childName + "'");
    return t;
}
void ShowIf(sb::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void LoseTips::Configure(const sb::Settings& s) {
    isR = s.Bool("isR", isR);
    isGym = s.Bool("isGym", isGym);
    TxtTowin = Part<sb::Image>(*this, "LoseTipsTxtTowin");
    TxtWeapon = Part<sb::Image>(*this, "LoseTipsTxtWeapon");
    ButtonWeapon = Part<sb::Button>(*this, "LoseTipsButtonWeapon");
    TxtGym = Part<sb::Image>(*this, "LoseTipsTxtGym");
    ButtonGym = Part<sb::Button>(*this, "LoseTipsButtonGym");
    Line1 = Part<sb::Image>(*this, "LoseTipsLine1");
    Line2 = Part<sb::Image>(*this, "LoseTipsLine2");
    group_ = gameObject()->GetComponent<sb::CanvasGroup>();
    if (!group_) sb::log::Error("[LoseTips] '" + name() + "' needs a CanvasGroup");
}

// The card waits hidden, whether it was active when the scene loaded or not.
void LoseTips::OnSubtreeConfigured() {
    ShowIf(TxtGym, isGym);
    ShowIf(ButtonGym, isGym);
    ShowIf(Line2, isGym);
    gameObject()->SetActive(false);
}

void LoseTips::ShowTips() {
    gameObject()->SetActive(true);
    // The texts follow the language chosen by the time the card comes up.
    std::vector<TxtController*> texts;
    gameObject()->GetComponentsInChildren<TxtController>(texts, true);
    for (TxtController* t : texts) t->SetTxt();
    if (group_) {
        group_->SetAlpha(0);
        sb::ui::Fade(group_, 1, kSlide);
    }
    // The current position is taken as the resting place before the card is shifted. With x at 100
    // and isR set, the card starts at 115 and slides back to 100.
    sb::Vec3 pos = transform().localPosition;
    transform().localPosition.x = pos.x + (isR ? kOffset : -kOffset);
    sb::tween::LocalMove(gameObject(), pos, kSlide);
    if (ButtonWeapon) {
        // Clearing first keeps a repeated ShowTips from leaving two bindings, which would raise
        // the event twice per press.
        ButtonWeapon->onClick.Clear();
        ButtonWeapon->onClick.Add(this, [this] { OnWeapon(); });
    }
    if (isGym && ButtonGym) {
        ButtonGym->onClick.Clear();
        ButtonGym->onClick.Add(this, [this] { OnGym(); });
    }
}

void LoseTips::FinalizeTips() {
    if (ButtonWeapon) ButtonWeapon->onClick.Clear();
    if (ButtonGym) ButtonGym->onClick.Clear();
}

void LoseTips::OnWeapon() {
    // Both buttons are unbound before the event goes out, so a second press on either does
    // nothing.
    FinalizeTips();
    PlayResultSe(SoundData::SE_UI_COMMON_BUTTON_DECIDE);
    EventOnWeaponTips.Invoke();
}

void LoseTips::OnGym() {
    FinalizeTips();
    PlayResultSe(SoundData::SE_UI_COMMON_BUTTON_DECIDE);
    EventOnGymTips.Invoke();
}

}  // namespace game
