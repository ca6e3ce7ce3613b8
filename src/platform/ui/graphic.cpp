#include "platform/ui/graphic.h"

#include "platform/anim/clip.h"
#include "platform/scene/settings.h"

namespace sb {

void Graphic::Configure(const Settings& s) {
    color_ = s.GetColor("color", color_);
    color_.a = s.Float("alpha", color_.a);
    raycastTarget_ = s.Bool("raycastTarget", raycastTarget_);
}

bool Graphic::ApplyAnimProperty(const AnimValue& v) {
    switch (v.prop) {
        case AnimProp::Color:
            color_ = {v.v[0], v.v[1], v.v[2], v.n >= 4 ? v.v[3] : color_.a};
            return true;
        case AnimProp::Alpha:
            color_.a = v.v[0];
            return true;
        default:
            return false;
    }
}

}  // namespace sb
