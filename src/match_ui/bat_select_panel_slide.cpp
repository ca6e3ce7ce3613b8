/*
 * Moves a selection panel along x by tween, keeping its y and z, between the parked, shown and
 * left-edge positions. In starts from wherever the panel stands, so Park must come first for an
 * entry from the right.
 */
#include "match_ui/bat_select_panel_slide.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
sb::TweenRef Slide(sb::GameObject* panel, float x, float delay) {
    sb::Vec3 to = panel->transform().localPosition;
    to.x = x;
    // A new slide replaces the panel's running one.
    sb::tween::Kill(panel);
    sb::TweenRef t = sb::tween::LocalMove(panel, to, BatSelectPanelSlide::kDuration);
    t->SetDelay(delay);
    return t;
}
}  // namespace

void BatSelectPanelSlide::Park(sb::GameObject* panel) {
    if (!panel) return;
    // A slide still running would drag the panel away from its parked position.
    sb::tween::Kill(panel);
    panel->transform().localPosition.x = kParkedX;
}

void BatSelectPanelSlide::In(sb::GameObject* panel, float delay) {
    if (panel) Slide(panel, 0, delay);
}

void BatSelectPanelSlide::Out(sb::GameObject* panel, float delay, std::function<void()> done) {
    if (!panel) {
        if (done) done();
        return;
    }
    sb::TweenRef t = Slide(panel, kOutX, delay);
    if (done) t->OnComplete(std::move(done));
}

}  // namespace game
