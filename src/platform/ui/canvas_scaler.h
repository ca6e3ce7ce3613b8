#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sb {

// Scales its canvas from a reference resolution, matching the screen's width (0), height (1) or
// a blend (in log space, so 0.5 keeps the area ratio balanced).
//
// Settings: {"referenceResolution":[270,480], "match":0}
class CanvasScaler : public Component {
  public:
    void Configure(const Settings& s) override;

    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }

    // Window pixels per canvas unit for the current screen.
    float scaleFactor() const;
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);

  private:
    Vec2 reference_{270, 480};
    float match_ = 0;
};

}  // namespace sb
