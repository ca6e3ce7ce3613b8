/*
 * Lowers a hit-point slider at once or over several frames, reporting the damage as it drains.
 * Without animation the damage callback is not called at all.
 */
#include "match_ui/gauge_drain.h"

#include <cmath>

#include "platform/scene/component.h"
#include "platform/ui/slider.h"

namespace game {

sb::Routine GaugeDrain(sb::Slider* gauge, float hp, float beforeHp, float dmg,
                       std::function<void(int counted)> onDamage) {
    constexpr int kFrames = 10;
    co_await sb::NextFrame{};
    float running = beforeHp;
    int counted = 0;
    const float step = dmg / kFrames;
    const int whole = static_cast<int>(std::trunc(dmg));
    for (int i = 0; i < kFrames; ++i) {
        running -= step;
        // Damage 25 gives a step of 2.5, counted as 3: frames one to eight report 3 to 24, while
        // 27 and 30 exceed 25 and are held back.
        counted += static_cast<int>(std::ceil(step));
        if (onDamage && counted <= whole) onDamage(counted);
        gauge->SetValue(running);
        if (i + 1 < kFrames) co_await sb::NextFrame{};
    }
    // Ends on the exact value, whatever rounding the repeated subtraction gathered.
    gauge->SetValue(hp);
    if (onDamage) onDamage(whole);
}

void SetBatGauge(sb::Component& owner, sb::Slider* gauge, float hp, float beforeHp, float dmg,
                 bool isAnimation, std::function<void(int counted)> onDamage) {
    if (!gauge) return;
    if (!isAnimation) {
        gauge->SetValue(hp);
        return;
    }
    owner.StartRoutine(GaugeDrain(gauge, hp, beforeHp, dmg, std::move(onDamage)));
}

}  // namespace game
