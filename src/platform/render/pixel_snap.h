#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sb {

// Draws its object on whole world units while the true position keeps its sub-unit motion: late
// in the frame the local position is stored and rounded (ties to even), after rendering it is
// put back. Widgets that own their animation can call the static helpers instead.
class PixelSnap : public Component {
  public:
    void LateUpdate() override;
    void OnPostRender() override;

    static float SnapUnit(float v);  // nearest whole unit, ties to even
    static Vec3 Snapped(Vec3 p) { return {SnapUnit(p.x), SnapUnit(p.y), p.z}; }

  private:
    Vec3 kept_{};
    bool holding_ = false;
};

}  // namespace sb
