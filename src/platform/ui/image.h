#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/render/sprite_cache.h"
#include "platform/ui/graphic.h"

namespace sb {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A sprite stretched over its rect, or a flat colour when it has none. Filled images show a part
// of the sprite by amount: horizontal from the left (origin 1: the right), vertical from the
// bottom (origin 1: the top), radial clockwise from the top.
//
// Settings: {"sprite":"ui/button_main", "fillMethod":"none|horizontal|vertical|radial",
//            "fillAmount":1, "fillOrigin":0, "preserveAspect":false (text images: true),
//            "nativeSize":false (size the rect to the sprite)} and Graphic's.
class Image : public Graphic {
  public:
    void Configure(const Settings& s) override;
    void Awake() override;
    bool ApplyAnimProperty(const AnimValue& v) override;
    void Paint(UiPainter& p, const UiNode& n) override;

    const std::string& sprite() const { return address_; }
    void SetSprite(const std::string& address) { address_ = address; }
    FillMethod fillMethod() const { return fill_; }
    void SetFillMethod(FillMethod m) { fill_ = m; }
    float fillAmount() const { return amount_; }
    void SetFillAmount(float f) { amount_ = Clamp01(f); }
    int fillOrigin() const { return origin_; }
    void SetFillOrigin(int o) { origin_ = o; }
    bool preserveAspect() const;
    void SetPreserveAspect(bool v) { preserve_ = v ? 1 : 0; }
    // Sizes its RectTransform to the sprite (units).
    void SetNativeSize();

    std::shared_ptr<const Sprite> Resolved() const;

  private:
    std::string address_;
    FillMethod fill_ = FillMethod::None;
    float amount_ = 1;
    int origin_ = 0;
    int preserve_ = -1;  // -1: only for text images
    bool nativeSize_ = false;
    SpriteLookup lookup_;
};

}  // namespace sb
