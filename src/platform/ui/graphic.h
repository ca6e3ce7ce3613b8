#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sb {

class UiPainter;
struct UiNode;

// Something a canvas draws. Its colour is multiplied by a tint (a button's pressed state) and by
// the alpha of the canvas groups above it. A raycast target takes the pointer.
//
// Settings: {"color":"#FFFFFF", "alpha":1, "raycastTarget":true}
class Graphic : public Component {
  public:
    void Configure(const Settings& s) override;
    bool ApplyAnimProperty(const AnimValue& v) override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    Color tint() const { return tint_; }
    void SetTint(Color t) { tint_ = t; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    // The colour it is drawn with under `groupAlpha`.
    Color DrawColor(float groupAlpha) const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
                color_.a * tint_.a * groupAlpha};
    }

    virtual void Paint(UiPainter& p, const UiNode& n) = 0;

  protected:
    bool raycastTarget_ = true;

  private:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
};

}  // namespace sb
