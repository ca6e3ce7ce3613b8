/*
 * Draws one map node as locked, open or selected, and plays its unlock clip. SetDisable sets the
 * lock and SetStageObj the selection, in that order, because a locked node ignores selection.
 * ShowOpenAnimation uncovers the node at once, but it counts as locked until the clip ends and
 * OnOpenAnimationEnd reports through openAnimationEvent. Taps leave through myEvent, which the
 * owning scroll fills.
 */
#include "home/screens/map_stage_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/on_off_change.h"
#include "platform/scene/bind.h"
#include "platform/time/routine.h"
#include "platform/ui/rect_transform.h"
#include "widgets/simple_animation.h"

namespace game {

namespace {
void Show(sb::GameObject* o, bool v) {
    if (o) o->SetActive(v);
}
}  // namespace

void MapStageController::Configure(const sb::Settings&) {
    // "openAnimation" is bound twice, as the object to show or hide and as the animation component
    // on it.
    sb::BindAll(this, {{"selectedLight", selectedLight},
                       {"selectedArrow", selectedArrow},
                       {"stageLabel", stageLabelOnOff},
                       {"stageNum", stageNumOnOff},
                       {"disableSheet", disableSheet},
                       {"iconLock", iconLock},
                       {"ufo", ufoRt},
                       {"openAnimation", openAnimation},
                       {"openAnimation", openAnimationController}});
}

// The saucer hovers about the place the layout gave it.
void MapStageController::OnSubtreeConfigured() {
    if (ufoRt) {
        ufoX = ufoRt->gameObject()->transform().localPosition.x;
        ufoY = ufoRt->gameObject()->transform().localPosition.y;
    }
    Show(openAnimation, false);
}

void MapStageController::OnPointerClick(const sb::PointerEvent&) {
    // Tapping the selected node again does nothing, so its stage is not picked twice.
    if (isDisable || isSelected) return;
    myEvent.Invoke();
}

void MapStageController::SetDisable(bool isD) {
    isDisable = isD;
    Show(disableSheet, isD);
    Show(iconLock, isD);
    if (stageLabelOnOff) stageLabelOnOff->gameObject()->SetActive(!isD);
    if (stageNumOnOff) stageNumOnOff->gameObject()->SetActive(!isD);
    // Hidden on unlocking too; SetStageObj(true) brings it back for a selected node.
    Show(selectedArrow, false);
}

void MapStageController::StopBob() {
    if (ufoTween) ufoTween->Kill();
    ufoTween.reset();
    // Back to the resting place, or the next bob would start from wherever this one was stopped
    // and swing unevenly.
    if (ufoRt) ufoRt->gameObject()->transform().localPosition = {ufoX, ufoY, 0};
}

void MapStageController::SetStageObj(bool isS) {
    if (isDisable) return;
    isSelected = isS;
    Show(selectedArrow, isS);
    Show(selectedLight, isS);
    if (stageLabelOnOff) stageLabelOnOff->SetOnOff(isS);
    if (stageNumOnOff) stageNumOnOff->SetOnOff(isS);
    // Never two bobs on one UFO, also when the same node is drawn selected again.
    StopBob();
    if (!isS || !ufoRt) return;
    sb::GameObject* ufo = ufoRt->gameObject();
    // Swings between ufoY and ufoY - 5, one second each way, until StopBob kills it.
    ufoTween = sb::tween::Float([ufo] { return ufo->transform().localPosition.y; },
                                [ufo](float y) { ufo->transform().localPosition.y = y; },
                                ufoY - kBobHeight, kBobTime);
    ufoTween->SetEase(sb::Ease::InOutSine).SetLoops(-1, sb::LoopType::Yoyo).SetTarget(ufo);
}

void MapStageController::ShowOpenAnimation() {
    Show(openAnimation, true);
    Show(disableSheet, false);
    Show(iconLock, false);
    if (openAnimationController) {
        // Drops the subscription of an earlier call, so one clip end is not reported twice.
        openAnimationController->myEvent.Remove(openId_);
        openId_ = openAnimationController->myEvent.Add(this, [this] { OnOpenAnimationEnd(); });
        openAnimationController->PlayAnimation("open");
    }
    // The sound runs on its own delay, 0.6 seconds from here, and not on an event of the clip.
    StartRoutine(UnlockSound());
}

sb::Routine MapStageController::UnlockSound() {
    co_await sb::WaitForSeconds{kUnlockSoundDelay};
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_MAP_STAGE_UNLOCK, 0);
}

void MapStageController::OnOpenAnimationEnd() {
    // The node is opened before the event fires, so listeners find it unlocked and ready for taps.
    SetDisable(false);
    isSelected = false;
    if (openAnimationController) openAnimationController->myEvent.Remove(openId_);
    openId_ = 0;
    openAnimationEvent.Invoke();
}

}  // namespace game
