/*
 * Runs the footer's tabs, its slide-in and its first-time hints. OnSubtreeConfigured saves the
 * resting positions and lowers the buttons, so it must come before Init, which binds the clicks,
 * picks the starting tab and slides everything up. A tab press stores modeNum and plays the
 * transition; the clip then calls OnShowTransition, which raises the event for the stored tab, and
 * EndTransition. The mission and settings buttons raise their events at once, with no transition.
 */
#include "home/shell/footer_controller.h"

#include "audio/sound_manager.h"
#include "home/shell/footer_tutorial.h"
#include "platform/anim/animator.h"
#include "platform/scene/bind.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"

namespace game {

namespace {
template <class C>
sb::GameObject* Obj(C* c) {
    return c ? c->gameObject() : nullptr;
}
template <class C>
void Show(C* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
template <class C>
sb::Vec3 PosOf(C* c) {
    return c ? c->gameObject()->transform().localPosition : sb::Vec3{};
}
template <class C>
void Place(C* c, sb::Vec3 p) {
    if (c) c->gameObject()->transform().localPosition = p;
}
sb::Vec3 Lowered(sb::Vec3 p) {
    return {p.x, p.y - FooterController::kLowered, p.z};
}
void ButtonSound() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
}
void Music(const SoundData& sd) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(sd, 2);
}
// Replaces the existing listeners rather than adding to them, so Init can run again without one
// press acting twice.
void BindClick(sb::Button* b, sb::Component* owner, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Add(owner, std::move(fn));
}
}  // namespace

bool FooterController::TutorialDue(int step, const GameData& g, bool gymOpen) {
    if (step == 0) return true;
    // Index 2 is stage 3. With step 1, a locked gym and a stageList of {1, 1, 0} the hint is due;
    // a list of two entries fails the size check before index 2 is read.
    return step == 1 && g.stageList.size() > 2 && g.stageList[2] == 0 && !gymOpen;
}

void FooterController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ButtonBattle", buttonBattle},
                       {"ButtonBattleOn", buttonBattleOn},
                       {"ButtonWeapon", buttonWeapon},
                       {"ButtonWeaponOn", buttonWeaponOn},
                       {"ButtonMission", buttonMission},
                       {"ButtonMission/Alert", AlertBadge},
                       {"ButtonSetting", buttonSetting},
                       {"ButtonMissionParallel", buttonMissionParallel},
                       {"ButtonMissionParallel/Alert", AlertBadgeParallel},
                       {"ButtonGym", buttonGym},
                       {"ButtonGymOn", buttonGymOn},
                       {"ButtonGymDisable", buttonGymDisable},
                       {"ButtonGym/New", NewBadgeGym},
                       {"FooterTutorial", footerTutorial},
                       {"", animator}});
    RegisterAnimEvent("OnShowTransition", [this](const sb::AnimEventArg&) { OnShowTransition(); });
    RegisterAnimEvent("EndTransition", [this](const sb::AnimEventArg&) { EndTransition(); });
}

// The buttons' own layout is applied only after this component is configured.
void FooterController::OnSubtreeConfigured() {
    // The resting positions must be read before anything is lowered, since the slides later use
    // them as targets.
    posButtonBattle = PosOf(buttonBattle);
    posButtonBattleOn = PosOf(buttonBattleOn);
    posButtonWeapon = PosOf(buttonWeapon);
    posButtonWeaponOn = PosOf(buttonWeaponOn);
    posButtonMission = PosOf(buttonMission);
    posButtonSetting = PosOf(buttonSetting);
    posButtonGym = PosOf(buttonGym);
    // Everything starts lowered, out of sight, and slides in at the first Init.
    Place(buttonBattleOn, Lowered(posButtonBattleOn));
    Place(buttonWeapon, Lowered(posButtonWeapon));
    Place(buttonMission, Lowered(posButtonMission));
    Place(buttonSetting, Lowered(posButtonSetting));
    Place(buttonGym, Lowered(posButtonGym));
    // The locked gym picture shares the gym button's resting place, and the parallel mission
    // button shares that of the normal one, so neither has a saved position of its own.
    Place(buttonGymDisable, Lowered(posButtonGym));
    Place(buttonMissionParallel, Lowered(posButtonMission));
    // Matches the initial modeNum of 1: the battle tab is lit and the other two are not.
    Show(buttonBattle, false);
    Show(buttonWeaponOn, false);
    Show(buttonGymOn, false);
}

void FooterController::Slide(sb::GameObject* o, float restY, float delay) {
    if (!o) return;
    // Only the height changes. A button already at rest gets a slide that leaves it where it is.
    sb::Vec3 p = o->transform().localPosition;
    sb::tween::LocalMove(o, {p.x, restY, p.z}, kSlideSeconds)->SetDelay(delay);
}

void FooterController::Init(const GameData& g) {
    BindClick(buttonBattle, this, [this] { OnBattle(); });
    BindClick(buttonWeapon, this, [this] { OnWeapon(); });
    BindClick(buttonSetting, this, [this] { OnSetting(); });
    BindClick(buttonGym, this, [this] { OnGym(); });
    GameManager* gm = GameManager::Instance();
    const int back = gm ? gm->numBackHomeMode : 0;
    // The stored number is not the tab number: 1 opens tab 2, 3 opens tab 3, and anything else, or
    // no GameManager, opens tab 1.
    if (back == 1) {
        SetMode(2);
        Place(buttonWeapon, posButtonWeapon);
    } else if (back == 3) {
        SetMode(3);
        // In mode 3 the gym button is inactive and the slide below skips it. Placed here, it is
        // already at rest when another tab makes it visible again.
        Place(buttonGym, posButtonGym);
    } else {
        SetMode(1);
    }
    // Used up once read, so the next Init opens the map tab unless the number is set again.
    if (gm) gm->numBackHomeMode = 0;
    Slide(Obj(buttonBattleOn), posButtonBattleOn.y, 0.2f);
    Slide(Obj(buttonWeapon), posButtonWeapon.y, 0.3f);
    // Relies on SetMode having run above, which decides whether the gym button or its locked
    // picture is active.
    if (buttonGym && buttonGym->gameObject()->activeSelf())
        Slide(Obj(buttonGym), posButtonGym.y, 0.4f);
    if (buttonGymDisable && buttonGymDisable->gameObject()->activeSelf())
        Slide(Obj(buttonGymDisable), posButtonGym.y, 0.4f);
    if (buttonSetting) {
        sb::Vec3 p = buttonSetting->gameObject()->transform().localPosition;
        // This slide has the longest delay and ends last, at 0.5 + 0.3 = 0.8 seconds, against 0.7
        // for the gym. Its completion therefore marks the whole footer as in place, and a due hint
        // can start.
        sb::tween::LocalMove(buttonSetting->gameObject(), {p.x, posButtonSetting.y, p.z},
                             kSlideSeconds)
            ->SetDelay(0.5f)
            .OnComplete([this] {
                // The state is fetched anew because this runs after Init has returned, when its
                // reference g may no longer be valid.
                GameManager* m = GameManager::Instance();
                if (!m || !m->gameData) return;
                const int step = m->NumShowTutorialMap();
                if (!TutorialDue(step, *m->gameData, m->GetIsOpenGym())) return;
                if (step == 0)
                    ShowTutorial();
                else
                    ShowTutorialGym();
            });
    }
    const bool parallel = g.isParallel == 1;
    // One mission button is used per world, and the other is hidden. Both slide to the same
    // height.
    sb::Button* shown = parallel ? buttonMissionParallel : buttonMission;
    Show(parallel ? buttonMission : buttonMissionParallel, false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        if (parallel)
            BindClick(shown, this, [this] { OnMissionParallel(); });
        else
            BindClick(shown, this, [this] { OnMission(); });
        Slide(shown->gameObject(), posButtonMission.y, 0.1f);
    }
    if (parallel)
        SetMissionAlertParallel(g.parallelMissionList);
    else
        SetMissionAlert(g.missionList);
}

// Sets the tab pictures at once, without a transition or events. Each tab is a pair of which one
// is visible: mode 2 hides buttonWeapon and shows buttonWeaponOn. A mode outside 1 to 3 is stored
// but leaves the pictures alone, and OnShowTransition raises nothing for it.
void FooterController::SetMode(int mode) {
    modeNum = mode;
    if (mode < 1 || mode > 3) return;
    Show(buttonBattle, mode != 1);
    Show(buttonBattleOn, mode == 1);
    Show(buttonWeapon, mode != 2);
    Show(buttonWeaponOn, mode == 2);
    setActiveButtonGym(mode == 3);
}

void FooterController::setActiveButtonGym(bool isA) {
    GameManager* gm = GameManager::Instance();
    // Without a GameManager the gym counts as locked, so gm is known to be non-null in the open
    // branch.
    const bool open = gm && gm->GetIsOpenGym();
    if (open) {
        Show(buttonGymDisable, false);
        Show(buttonGym, !isA);
        Show(buttonGymOn, isA);
        // The badge is turned on here and never off; OnGym hides it when the tab is pressed.
        if (gm->gameData && gm->gameData->isGymNew == 0) Show(NewBadgeGym, true);
    } else {
        Show(buttonGymDisable, true);
        Show(buttonGym, false);
        Show(buttonGymOn, false);
    }
}

namespace {
// An entry of 1 lights the badge: {0, 2, 1} gives true, while {0, 2} and an empty list give false.
bool AnyWaiting(const std::vector<int>& list) {
    for (int v : list)
        if (v == 1) return true;
    return false;
}
}  // namespace

void FooterController::SetMissionAlert(const std::vector<int>& missionList) {
    Show(AlertBadge, AnyWaiting(missionList));
}

void FooterController::SetMissionAlertParallel(const std::vector<int>& missionList) {
    Show(AlertBadgeParallel, AnyWaiting(missionList));
}

// EventInTransition is raised as the clip starts, before the screen changes. The later stages come
// from the clip's own events.
void FooterController::StartTransition() {
    if (animator) animator->Play("Transition", 0, 0);
    EventInTransition.Invoke();
}

void FooterController::OnBattle() {
    if (isDisable) return;
    // Stored before the clip starts, because OnShowTransition reads it to choose the screen. The
    // tab pictures do not change here; SetMode does that.
    modeNum = 1;
    StartTransition();
    ButtonSound();
    GameManager* gm = GameManager::Instance();
    const bool parallel = gm && gm->gameData && gm->gameData->isParallel == 1;
    Music(parallel ? SoundData::BGM_MAP_PARALLEL : SoundData::BGM_MAP);
}

void FooterController::OnWeapon() {
    if (isDisable) return;
    modeNum = 2;
    StartTransition();
    ButtonSound();
    Music(SoundData::BGM_WEAPON);
}

void FooterController::OnGym() {
    if (isDisable) return;
    modeNum = 3;
    StartTransition();
    ButtonSound();
    Music(SoundData::BGM_GYM);
    if (NewBadgeGym && NewBadgeGym->gameObject()->activeSelf()) Show(NewBadgeGym, false);
}

void FooterController::OnMission() {
    if (isDisable) return;
    ButtonSound();
    EventOnMission.Invoke();
}

void FooterController::OnMissionParallel() {
    if (isDisable) return;
    ButtonSound();
    EventOnMissionParallel.Invoke();
}

void FooterController::OnSetting() {
    if (isDisable) return;
    ButtonSound();
    EventOnSetting.Invoke();
}

void FooterController::OnShowTransition() {
    // Reads modeNum when the clip reaches this event, so the latest stored tab decides.
    switch (modeNum) {
        case 1:
            EventOnBattle.Invoke();
            break;
        case 2:
            EventOnWeapon.Invoke();
            break;
        case 3:
            EventOnGym.Invoke();
            break;
        default:
            break;
    }
}

void FooterController::EndTransition() {
    EventEndTransition.Invoke();
}

void FooterController::ShowTutorial() {
    if (!footerTutorial) return;
    // Both hints end through this same event, so the old listener is removed first; otherwise the
    // other hint's handler could run too.
    footerTutorial->EventEndTutorial.Clear();
    footerTutorial->EventEndTutorial.Add(this, [this] { OnHideTutorial(); });
    footerTutorial->ShowTutorial();
}

void FooterController::OnHideTutorial() {
    if (footerTutorial) footerTutorial->EventEndTutorial.Clear();
    EventEndTutorial.Invoke();
}

void FooterController::ShowTutorialGym() {
    if (!footerTutorial) return;
    footerTutorial->EventEndTutorial.Clear();
    footerTutorial->EventEndTutorial.Add(this, [this] { OnHideTutorialGym(); });
    footerTutorial->ShowTutorialGym();
}

void FooterController::OnHideTutorialGym() {
    // Passes on step 2, for which TutorialDue is false, before listeners hear that the hint has
    // ended. OnHideTutorial leaves the step alone.
    if (GameManager* gm = GameManager::Instance()) gm->NumShowTutorialMap(2);
    if (footerTutorial) footerTutorial->EventEndTutorial.Clear();
    EventEndTutorial.Invoke();
}

}  // namespace game
