#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/clip.h"
#include "platform/render/sprite_cache.h"
#include "platform/scene/settings.h"

namespace sb {

void SpriteRenderer::Configure(const Settings& s) {
    address_ = s.String("sprite", address_);
    color_ = s.GetColor("color", color_);
    color_.a = s.Float("alpha", color_.a);
    order_ = s.Int("order", order_);
    flipX_ = s.Bool("flipX", flipX_);
    flipY_ = s.Bool("flipY", flipY_);
    size_ = s.GetVec2("size", size_);
}

bool SpriteRenderer::ApplyAnimProperty(const AnimValue& v) {
    switch (v.prop) {
        case AnimProp::Color:
            color_ = {v.v[0], v.v[1], v.v[2], v.n >= 4 ? v.v[3] : color_.a};
            return true;
        case AnimProp::Alpha:
            color_.a = v.v[0];
            return true;
        case AnimProp::Sprite:
            SetSprite(v.sprite);
            return true;
        default:
            return false;
    }
}

void SpriteRenderer::SetSprite(const std::string& address) {
    address_ = address;
}

std::shared_ptr<const Sprite> SpriteRenderer::Resolved() const {
    if (address_.empty()) return nullptr;
    int gen = SpriteCache::Generation();
    if (cachedFor_ != address_ || cachedGen_ != gen) {
        cached_ = SpriteCache::Get(address_);
        cachedFor_ = address_;
        cachedGen_ = gen;
    }
    return cached_;
}

Vec2 SpriteRenderer::size() const {
    if (size_.x > 0 || size_.y > 0) return size_;
    auto sp = Resolved();
    return sp ? Vec2{sp->width, sp->height} : Vec2{};
}

Rect SpriteRenderer::WorldBounds() const {
    Vec2 sz = size();
    Affine m = gameObject()->WorldMatrix();
    Vec2 c[4] = {m.Apply({-sz.x / 2, -sz.y / 2}), m.Apply({sz.x / 2, -sz.y / 2}),
                 m.Apply({sz.x / 2, sz.y / 2}), m.Apply({-sz.x / 2, sz.y / 2})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace sb
