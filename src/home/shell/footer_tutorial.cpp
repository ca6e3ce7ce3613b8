/*
 * Plays one of two hints and waits for a tap to dismiss it. Both Show methods wake the object,
 * pick the matching pictures and fade them in through Appear; once that is done tutorialNum
 * becomes 1 and Update starts to accept a tap. EndTutorial then fades the whole object out, and
 * OnFadeTutorial hides it and raises EventEndTutorial. The two hints share the veil, tutorialNum
 * and that event, so they are meant to run one at a time.
 */
#include "home/shell/footer_tutorial.h"

#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
sb::CanvasGroup* GroupOf(sb::Component* c) {
    return c ? c->gameObject()->GetComponent<sb::CanvasGroup>() : nullptr;
}
sb::CanvasGroup* GroupOf(sb::GameObject* o) {
    return o ? o->GetComponent<sb::CanvasGroup>() : nullptr;
}
void SetShown(sb::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void FooterTutorial::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"BlackAlphaHud", BlackAlphaHud},
                       {"ButtonWeaponImage", ButtonWeaponImage},
                       {"TutorialWeapon", TutorialWeapon},
                       {"ButtonGymDisable", ButtonGymDisable},
                       {"TutorialGym", TutorialGym},
                       {"", ownCG_}});
    tutorialNum = 0;
    // Hidden until a Show method activates it, which each does before anything else is animated.
    gameObject()->SetActive(false);
}

// Each part is optional, and a null one is skipped. The veil starts at once, while the tab and
// hint follow after kFadeDelay.
void FooterTutorial::Appear(sb::CanvasGroup* tab, sb::GameObject* hint,
                            sb::CanvasGroup* hintGroup) {
    if (blackAlphaCG) {
        blackAlphaCG->SetAlpha(0);
        sb::ui::Fade(blackAlphaCG, kVeilAlpha, kFadeIn);
    }
    if (tab) {
        tab->SetAlpha(0);
        sb::ui::Fade(tab, 1, kFadeIn)->SetDelay(kFadeDelay);
    }
    if (hint) {
        // The resting place is read before the hint is raised by 15 units, so the move brings it
        // back exactly there.
        sb::Vec3 rest = hint->transform().localPosition;
        hint->transform().localPosition = {rest.x, rest.y + kHintRise, rest.z};
        sb::tween::LocalMove(hint, rest, kFadeIn)->SetDelay(kFadeDelay);
    }
    if (hintGroup) {
        hintGroup->SetAlpha(0);
        sb::ui::Fade(hintGroup, 1, kFadeIn)->SetDelay(kFadeDelay);
    }
}

void FooterTutorial::ShowTutorial() {
    gameObject()->SetActive(true);
    sb::trace::Emit("home_tutorial", {{"hint", "bats"}, {"state", "shown"}});
    blackAlphaCG = GroupOf(BlackAlphaHud);
    buttonWeaponCG = GroupOf(ButtonWeaponImage);
    tutorialWeaponCG = GroupOf(TutorialWeapon);
    SetShown(ButtonGymDisable, false);
    SetShown(TutorialGym, false);
    if (ButtonWeaponImage) ButtonWeaponImage->gameObject()->SetActive(true);
    if (TutorialWeapon) TutorialWeapon->gameObject()->SetActive(true);
    Appear(buttonWeaponCG, TutorialWeapon ? TutorialWeapon->gameObject() : nullptr,
           tutorialWeaponCG);
    // Fires after 0.3 + 0.4 + 0.1 = 0.8 seconds, just after the fades end at 0.7. Taps before that
    // are ignored.
    Invoke([this] { OnShowTutorial(); }, kFadeDelay + kFadeIn + 0.1f);
}

void FooterTutorial::ShowTutorialGym() {
    tutorialNum = 0;
    gameObject()->SetActive(true);
    sb::trace::Emit("home_tutorial", {{"hint", "gym"}, {"state", "shown"}});
    // An earlier EndTutorial leaves this group at alpha 0, and without the reset the gym hint
    // would stay invisible.
    if (ownCG_) ownCG_->SetAlpha(1);
    blackAlphaCG = GroupOf(BlackAlphaHud);
    buttonGymCG = GroupOf(ButtonGymDisable);
    tutorialGymCG = GroupOf(TutorialGym);
    if (ButtonWeaponImage) ButtonWeaponImage->gameObject()->SetActive(false);
    if (TutorialWeapon) TutorialWeapon->gameObject()->SetActive(false);
    SetShown(ButtonGymDisable, true);
    SetShown(TutorialGym, true);
    // No hint group is passed, because its fade is started below, where its completion begins the
    // wait for a tap.
    Appear(buttonGymCG, TutorialGym, nullptr);
    if (tutorialGymCG) {
        tutorialGymCG->SetAlpha(0);
        sb::ui::Fade(tutorialGymCG, 1, kFadeIn)->SetDelay(kFadeDelay).OnComplete([this] {
            OnShowTutorialGym();
        });
    }
}

void FooterTutorial::OnShowTutorial() {
    tutorialNum = 1;
    sb::trace::Emit("home_tutorial", {{"hint", "bats"}, {"state", "waiting"}});
}

void FooterTutorial::OnShowTutorialGym() {
    tutorialNum = 1;
    sb::trace::Emit("home_tutorial", {{"hint", "gym"}, {"state", "waiting"}});
}

void FooterTutorial::Update() {
    if (tutorialNum == 1 && sb::Input::GetMouseButtonDown(0)) EndTutorial();
}

void FooterTutorial::EndTutorial() {
    // Reset before the fade, so a second tap during its 0.2 seconds cannot start another ending.
    tutorialNum = 0;
    // With no group to fade, the ending runs at once and listeners still get their event.
    if (!ownCG_) {
        OnFadeTutorial();
        return;
    }
    sb::ui::Fade(ownCG_, 0, kFadeOut)->OnComplete([this] { OnFadeTutorial(); });
}

void FooterTutorial::OnFadeTutorial() {
    // Hidden before the event is raised, so a listener that shows a hint again is not undone by
    // this line.
    gameObject()->SetActive(false);
    sb::trace::Emit("home_tutorial", {{"state", "ended"}});
    EventEndTutorial.Invoke();
}

}  // namespace game
