/*
 * Shows one judgement at a time by swapping the banner's sprite, size and animation state.
 * Configure caches the three sibling components and routes the clip's EndAnimation event to
 * myEvent, so listeners learn when a banner is over. SetJudge looks its code up in a small table
 * and starts the clip; StopAnime disables the animator, and the next SetJudge enables it again.
 */
#include "match_ui/judge_controller.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

void JudgeController::Configure(const sb::Settings& s) {
    perfect = s.String("perfect", perfect);
    perfectWidth = s.Int("perfectWidth", perfectWidth);
    great = s.String("great", great);
    greatWidth = s.Int("greatWidth", greatWidth);
    good = s.String("good", good);
    goodWidth = s.Int("goodWidth", goodWidth);
    bad = s.String("bad", bad);
    badWidth = s.Int("badWidth", badWidth);
    Sp = s.String("Sp", Sp);
    spWidth = s.Int("spWidth", spWidth);
    nHeight = s.Int("nHeight", nHeight);
    spHeight = s.Int("spHeight", spHeight);
    image = gameObject()->GetComponent<sb::Image>();
    rectTransform = gameObject()->GetComponent<sb::RectTransform>();
    anime = gameObject()->GetComponent<sb::Animator>();
    // A missing component is only logged. The pointer stays null and each later use tests it, so
    // the remaining parts still work.
    if (!image || !rectTransform || !anime)
        sb::log::Error("[JudgeController] '" + name() +
                       "' needs an Image, a RectTransform and an "
                       "Animator");
    RegisterAnimEvent("EndAnimation", [this](const sb::AnimEventArg&) { EndAnimation(); });
}

void JudgeController::SetJudge(const std::string& judge) {
    struct Banner {
        const char* code;
        const std::string* sprite;
        int width, height;
        const char* state;
    };
    // Built on every call, so it reads the current public fields. With the defaults, "g" gives a
    // 130 by 44 banner and "s" one of 180 by 60.
    const Banner banners[] = {{"p", &perfect, perfectWidth, nHeight, "ShowJudge"},
                              {"g", &great, greatWidth, nHeight, "ShowJudge"},
                              {"o", &good, goodWidth, nHeight, "ShowJudge"},
                              {"t", &bad, badWidth, nHeight, "ShowBad"},
                              {"s", &Sp, spWidth, spHeight, "ShowJudge"}};
    for (const Banner& b : banners) {
        if (judge != b.code) continue;
        if (image) image->SetSprite(*b.sprite);
        if (rectTransform)
            rectTransform->SetSizeDelta(
                {static_cast<float>(b.width), static_cast<float>(b.height)});
        if (anime) anime->Play(b.state);
        break;
    }
    // Any other code keeps the banner as it was and only lets its clip run.
    if (anime) anime->SetEnabled(true);
}

void JudgeController::StopAnime() {
    if (anime) anime->SetEnabled(false);
}

}  // namespace game
