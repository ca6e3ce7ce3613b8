/*
 * Draws one decimal digit by choosing a sprite and a width, and offers the helpers that the
 * multi-digit displays share. Those displays find their places with FindPlace, size the number
 * with DigitCount and call SetNum on each place. The sprite names live in Num and are copied to
 * NumSpriteList, which is the one SetNum reads.
 */
#include "widgets/number_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

// 305 goes to 30 and then 3, so d ends at 3.
int NumberController::DigitCount(long long n) {
    int d = 1;
    for (long long v = n; v >= 10; v /= 10) ++d;
    return d;
}

// Returns null both when the child is absent and when it has no NumberController, so callers must
// check before use.
NumberController* NumberController::FindPlace(const sb::Component& owner, const char* tag,
                                              const char* child) {
    sb::GameObject* o = owner.gameObject()->Find(child);
    NumberController* n = o ? o->GetComponent<NumberController>() : nullptr;
    if (!n)
        sb::log::Error(std::string(tag) + " '" + owner.name() + "' has no digit '" + child + "'");
    return n;
}

// Fills in the default sprites, so a digit has ten usable names even before Configure.
NumberController::NumberController() {
    for (int d = 0; d < 10; ++d) Num[d] = "widgets/num_" + std::to_string(d);
    NumSpriteList.assign(Num.begin(), Num.end());
}

void NumberController::Configure(const sb::Settings& s) {
    for (int d = 0; d < 10; ++d) {
        const std::string key = "Num" + std::to_string(d);
        Num[d] = s.String(key, Num[d]);
    }
    NumWidth = s.Float("NumWidth", NumWidth);
    Num1Width = s.Float("Num1Width", Num1Width);
    NumHeight = s.Float("NumHeight", NumHeight);
    NumX = s.Float("NumX", NumX);
    Num1X = s.Float("Num1X", Num1X);
    // Copied again because the settings may have replaced names in Num; without this SetNum would
    // keep using the defaults.
    NumSpriteList.assign(Num.begin(), Num.end());
    // Places are often set while hidden, before their own Awake has run.
    sb::BindAll(this, {{"", image}, {"", rectTransform}});
}

void NumberController::SetNum(int value, bool isSetX) {
    if (value < 0 || value > 9) {
        sb::log::Warn("[NumberController] digit " + std::to_string(value) + " on '" + name() +
                      "' clamped");
        value = std::clamp(value, 0, 9);
    }
    // Records the clamped digit, so 12 is remembered as 9, even when there is no image to draw it.
    shown_ = value;
    const bool one = value == 1;
    if (image) image->SetSprite(NumSpriteList[value]);
    if (rectTransform) rectTransform->SetSizeDelta({one ? Num1Width : NumWidth, NumHeight});
    // Only x is written, and only on request; displays that pass false keep the position laid out
    // in the scene.
    if (isSetX) transform().localPosition.x = one ? Num1X : NumX;
}

}  // namespace game
