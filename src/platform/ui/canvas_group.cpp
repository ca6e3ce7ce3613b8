/*
 * Holds the clamped alpha and the two gates of a group, set from settings or, for alpha, by
 * animation.
 */
#include "platform/ui/canvas_group.h"

#include "platform/anim/clip.h"
#include "platform/scene/game_object.h"
#include "platform/scene/settings.h"

namespace sb {

void CanvasGroup::Configure(const Settings& s) {
    alpha_ = Clamp(s.Float("alpha", alpha_));
    interactable_ = s.Bool("interactable", interactable_);
    blocksRaycasts_ = s.Bool("blocksRaycasts", blocksRaycasts_);
}

bool CanvasGroup::ApplyAnimProperty(const AnimValue& v) {
    if (v.prop != AnimProp::Alpha) return false;
    SetAlpha(v.v[0]);
    return true;
}

// Climbs to the top of the tree on each call, with no cached result. Disabled groups are passed
// over, and a null object gives true.
bool CanvasGroup::AllowsInteraction(const GameObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get());
                g && g->enabled() && !g->interactable_)
                return false;
    return true;
}

}  // namespace sb
