#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_cache.h"
#include "platform/scene/component.h"

namespace sb {

// Draws a sprite centred on its object in the world. Draw order: sorting order, then z (larger
// is further back), then hierarchy order.
//
// Settings: {"sprite":"ufo/hull", "color":"#FFFFFF", "alpha":1, "order":0,
//            "flipX":false, "flipY":false, "size":[w,h] (units; default the sprite's size)}
class SpriteRenderer : public Component {
  public:
    void Configure(const Settings& s) override;
    bool ApplyAnimProperty(const AnimValue& v) override;

    const std::string& sprite() const { return address_; }
    void SetSprite(const std::string& address);
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int o) { order_ = o; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }
    // Size in units before the object's scale; {0,0} follows the sprite.
    void SetSize(Vec2 s) { size_ = s; }
    Vec2 size() const;

    // The loaded sprite (null when missing; the miss is logged once by the cache). Its pixels
    // are made only once the main camera sees it: until then it has its size only.
    std::shared_ptr<const Sprite> Resolved() const;
    // Resolved would only give what it gave last (`generation`: SpriteCache::Generation()).
    // Checked for every sprite of every frame that is not drawn: no string compare.
    bool ResolvedAlready(int generation) const {
        return address_.empty() || (lookedUp_ && lookup_.HoldsFor(generation));
    }
    // World-space bounds of the drawn sprite (axis aligned).
    Rect WorldBounds() const;

  private:
    // Whether the main camera shows any of `sp` as this renderer draws it (no camera: yes).
    bool InView(const Sprite& sp) const;
    std::string address_;
    Color color_{1, 1, 1, 1};
    int order_ = 0;
    bool flipX_ = false, flipY_ = false;
    Vec2 size_{};
    SpriteLookup lookup_;
    mutable bool lookedUp_ = false;  // lookup_ holds address_
};

}  // namespace sb
