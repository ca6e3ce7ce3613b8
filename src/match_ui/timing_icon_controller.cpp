/*
 * Maps a judgement code to a sprite address and puts that sprite on the object's image; Configure
 * has to find the image first, or SetTiming does nothing.
 */
#include "match_ui/timing_icon_controller.h"

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"

namespace game {

void TimingIconController::Configure(const sb::Settings& s) {
    P = s.String("P", P);
    G1 = s.String("G1", G1);
    G2 = s.String("G2", G2);
    B = s.String("B", B);
    X1 = s.String("X1", X1);
    X2 = s.String("X2", X2);
    S = s.String("S", S);
    image = gameObject()->GetComponent<sb::Image>();
    if (!image) sb::log::Error("[TimingIconController] '" + name() + "' has no Image");
}

void TimingIconController::SetTiming(const std::string& hitTiming) {
    if (!image) return;
    // Points at the fields instead of copying them, so the addresses read by Configure apply. The
    // codes differ, so at most one row matches.
    const std::pair<const char*, const std::string*> icons[] = {
        {"p", &P}, {"g", &G1}, {"o", &G2}, {"t", &B}, {"b", &X1}, {"c", &X2}, {"s", &S}};
    for (const auto& [code, sprite] : icons)
        if (hitTiming == code) image->SetSprite(*sprite);
}

}  // namespace game
