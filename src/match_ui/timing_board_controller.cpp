/*
 * Turns a list of one-letter judgement codes into a row of icons that fade in with staggered
 * starts, then reports the end through myEvent. Configure finds the icon objects and hides them;
 * SetTiming then indexes that list, so it has to run later. Beeps and the final event hang on the
 * fades' completion callbacks.
 */
#include "match_ui/timing_board_controller.h"

#include <algorithm>

#include "audio/sound_data.h"
#include "match_ui/result_se.h"
#include "match_ui/timing_icon_controller.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
// The beep once an icon is in; null for a code the strip does not know.
const SoundData* CodeSound(const std::string& code) {
    if (code == "s") return &SoundData::SE_UI_RESULT_SP;
    if (code == "p") return &SoundData::SE_UI_RESULT_P;
    if (code == "g") return &SoundData::SE_UI_RESULT_G1;
    if (code == "o") return &SoundData::SE_UI_RESULT_G2;
    if (code == "t") return &SoundData::SE_UI_RESULT_B;
    // The broken bat gets the dirty beep, a left-over ball the clean one.
    if (code == "b") return &SoundData::SE_UI_RESULT_X2;
    if (code == "c") return &SoundData::SE_UI_RESULT_X1;
    return nullptr;
}
}  // namespace

void TimingBoardController::Configure(const sb::Settings&) {
    timingIconList.clear();
    // Objects are numbered from 1, so index 0 holds "timing1". A missing one is stored as null,
    // not skipped, to keep index and ball in step.
    for (int i = 1; i <= iconCount_; ++i) {
        const std::string icon = "timing" + std::to_string(i);
        sb::GameObject* o = gameObject()->FindDeep(icon);
        if (!o) sb::log::Error("[TimingBoardController] '" + name() + "' has no '" + icon + "'");
        if (o) o->SetActive(false);
        timingIconList.push_back(o);
    }
}

void TimingBoardController::SetTiming(const std::vector<std::string>& timingList, bool isWin) {
    std::vector<std::string> codes = timingList;
    // With 20 icons and 17 codes, a win appends three "c"; otherwise the last three icons are
    // hidden below.
    if (isWin && static_cast<int>(codes.size()) < iconCount_) codes.resize(iconCount_, "c");
    if (static_cast<int>(codes.size()) > iconCount_) codes.resize(iconCount_);
    if (codes.empty()) {
        OnSet();
        return;
    }
    const int last = static_cast<int>(codes.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        sb::GameObject* icon = timingIconList[i];
        // There is no fade to carry the event, so a missing last icon raises it at once.
        if (!icon) {
            if (i == last) OnSet();
            continue;
        }
        icon->SetActive(true);
        if (auto* t = icon->GetComponent<TimingIconController>()) t->SetTiming(codes[i]);
        auto* image = icon->GetComponent<sb::Image>();
        if (!image) {
            if (i == last) OnSet();
            continue;
        }
        image->SetAlpha(0);
        const SoundData* sound = CodeSound(codes[i]);
        // Icon i waits 0.05 * i seconds: the 20th starts at 0.95 s and is in at 1.15 s.
        sb::ui::Fade(image, 1, kFade)
            ->SetDelay(kStagger * i)
            .OnComplete([this, sound, isLast = i == last] {
                // The last icon raises the event in place of its beep.
                if (isLast)
                    OnSet();
                else if (sound)
                    PlayResultSe(*sound);
            });
    }
    for (int i = last + 1; i < iconCount_; ++i)
        if (timingIconList[i]) timingIconList[i]->SetActive(false);
}

void TimingBoardController::OnSet() {
    myEvent.Invoke();
}

}  // namespace game
