#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/clip.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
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
    if (ApplyColorValue(v, color_)) return true;
    if (v.prop != AnimProp::Sprite) return false;
    SetSprite(v.sprite);
    return true;
}

void SpriteRenderer::SetSprite(const std::string& address) {
    if (address_ == address) return;
    address_ = address;
    lookedUp_ = false;
    lookup_ = {};  // the old sprite is not kept alive by this renderer until the next draw
}

std::shared_ptr<const Sprite> SpriteRenderer::Resolved() const {
    lookedUp_ = true;
    auto sp = lookup_.GetSize(address_);
    if (sp && sp->sizeOnly && InView(*sp)) sp = lookup_.Get(address_);
    return sp;
}

bool SpriteRenderer::InView(const Sprite& sp) const {
    const Camera* cam = Camera::Main();
    if (!cam) return true;
    Vec2 sz = size_.x > 0 || size_.y > 0 ? size_ : Vec2{sp.width, sp.height};
    Rect b = Bounds(gameObject()->WorldMatrix(), {-sz.x / 2, -sz.y / 2, sz.x, sz.y});
    if (!(b.w > 0) || !(b.h > 0)) return false;  // drawn at no size
    Vec2 a = cam->WorldToWindow({b.x, b.y}), c = cam->WorldToWindow({b.xMax(), b.yMax()});
    Rect pr = cam->pixelRect();
    // In window pixels (y down), a pixel of slack for the draw's rounding.
    float top = Screen::height() - (pr.y + pr.h);
    return std::max(a.x, c.x) >= pr.x - 1 && std::min(a.x, c.x) <= pr.x + pr.w + 1 &&
           std::max(a.y, c.y) >= top - 1 && std::min(a.y, c.y) <= top + pr.h + 1;
}

Vec2 SpriteRenderer::size() const {
    if (size_.x > 0 || size_.y > 0) return size_;
    auto sp = Resolved();
    return sp ? Vec2{sp->width, sp->height} : Vec2{};
}

Rect SpriteRenderer::WorldBounds() const {
    Vec2 sz = size();
    return Bounds(gameObject()->WorldMatrix(), {-sz.x / 2, -sz.y / 2, sz.x, sz.y});
}

}  // namespace sb
