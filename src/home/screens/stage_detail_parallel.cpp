/*
 * Swaps the panel between its go and back layouts, fades it in and reports the press through
 * EventOnClick. Show attaches OnClick to the visible button only, and OnClick detaches it before
 * it plays the sound and invokes the event, so the panel takes no further press until Show runs
 * again.
 */
#include "home/screens/stage_detail_parallel.h"

#include "audio/sound_manager.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"

namespace game {

void StageDetailParallel::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ArrowGo", ArrowGo},
                       {"ArrowBack", ArrowBack},
                       {"ButtonGo", ButtonGo},
                       {"ButtonBack", ButtonBack},
                       {"VeryHardMode", VeryHardMode}});
}

void StageDetailParallel::ClearButtons() {
    if (ButtonGo) ButtonGo->onClick.Clear();
    if (ButtonBack) ButtonBack->onClick.Clear();
}

void StageDetailParallel::Show(bool isGoParallel) {
    gameObject()->SetActive(true);
    for (sb::GameObject* o : {ArrowGo, VeryHardMode})
        if (o) o->SetActive(isGoParallel);
    if (ArrowBack) ArrowBack->SetActive(!isGoParallel);
    if (ButtonGo) ButtonGo->gameObject()->SetActive(isGoParallel);
    if (ButtonBack) ButtonBack->gameObject()->SetActive(!isGoParallel);
    // Show can run twice with no press in between; without this the same button would collect a
    // second handler.
    ClearButtons();
    if (sb::Button* b = isGoParallel ? ButtonGo : ButtonBack)
        b->onClick.Add(this, [this] { OnClick(); });
    if (auto* cg = gameObject()->GetComponent<sb::CanvasGroup>()) {
        cg->SetAlpha(0);
        sb::ui::Fade(cg, 1, kFadeTime);
    }
}

void StageDetailParallel::OnClick() {
    // One press per Show.
    ClearButtons();
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_DECIDE, 0);
    EventOnClick.Invoke();
}

}  // namespace game
