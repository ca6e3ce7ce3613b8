/*
 * Loads the colour settings shared by all graphics and passes animated values on to the colour.
 */
#include "platform/ui/graphic.h"

#include "platform/anim/clip.h"
#include "platform/scene/settings.h"

namespace sb {

void Graphic::Configure(const Settings& s) {
    color_ = s.GetColor("color", color_);
    // Read after the colour, so an explicit alpha replaces the colour's own.
    color_.a = s.Float("alpha", color_.a);
    raycastTarget_ = s.Bool("raycastTarget", raycastTarget_);
}

bool Graphic::ApplyAnimProperty(const AnimValue& v) {
    return ApplyColorValue(v, color_);
}

}  // namespace sb
