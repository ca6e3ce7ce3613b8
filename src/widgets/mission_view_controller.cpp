/*
 * Switches a mission between its earned and empty star, and plays the earning effect on request.
 * SetStar settles the resting state; StarAnimation adds the sound and clip.
 */
#include "widgets/mission_view_controller.h"

#include "audio/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"

namespace game {

void MissionViewController::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"star", star}, {"starNo", starNo}});
}

// Only exactly 1 counts as earned; 0, 2 or a negative number shows the empty star.
void MissionViewController::SetStar(int clearNum) {
    const bool earned = clearNum == 1;
    if (star) star->SetActive(earned);
    if (starNo) starNo->SetActive(!earned);
}

// Leaves starNo as it was, so hiding the empty star is up to SetStar. The sound plays even if the
// Animator is missing.
void MissionViewController::StarAnimation() {
    if (!star) return;
    star->SetActive(true);
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_RESULT_STARGET, 0);
    if (auto* anim = star->GetComponent<sb::Animator>())
        anim->Play("get", 0, 0);
    else
        sb::log::Error("[MissionViewController] 'star' of '" + name() + "' has no Animator");
}

}  // namespace game
