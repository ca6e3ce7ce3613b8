/*
 * Converts between world units and screen or window pixels for an orthographic view. The
 * conversions rest on pixelRect, which scales the normalised viewport by the current Screen size
 * at each call, so a resize needs no update here. The window variants flip y about the screen
 * height and delegate to the screen ones.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"

namespace sb {

void Camera::Configure(const Settings& s) {
    orthographicSize_ = s.Float("orthographicSize", orthographicSize_);
    auto v = s.Floats("viewport");
    // Any other count of numbers leaves the viewport as it was.
    if (v.size() == 4) viewport_ = {v[0], v[1], v[2], v[3]};
    background_ = s.GetColor("background", background_);
    main_ = s.Bool("main", main_);
}

Camera* Camera::Main() {
    for (Camera* c : World::AllOfType<Camera>())
        if (c->main_ && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {viewport_.x * sw, viewport_.y * sh, viewport_.w * sw, viewport_.h * sh};
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().w + 0.5f);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().h + 0.5f);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

float Camera::PixelsPerUnit() const {
    Rect r = pixelRect();
    // The size is half the visible height: 720 pixels at size 240 give 720 / 480 = 1.5.
    return orthographicSize_ > 0 ? r.h / (2 * orthographicSize_) : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    Rect r = pixelRect();
    float ppu = PixelsPerUnit();
    Vec3 c = gameObject() ? gameObject()->WorldPosition() : Vec3{};
    // At 1.5 pixels per unit, a point 360 pixels right of the viewport's centre lies 240 units
    // right of the camera; z passes through.
    return {c.x + (screen.x - r.center().x) / ppu, c.y + (screen.y - r.center().y) / ppu, screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Rect r = pixelRect();
    float ppu = PixelsPerUnit();
    Vec3 c = gameObject() ? gameObject()->WorldPosition() : Vec3{};
    return {r.center().x + (world.x - c.x) * ppu, r.center().y + (world.y - c.y) * ppu, world.z};
}

Vec2 Camera::WindowToWorld(Vec2 window) const {
    Vec3 w = ScreenToWorld({window.x, static_cast<float>(Screen::height()) - window.y, 0});
    return {w.x, w.y};
}

Vec2 Camera::WorldToWindow(Vec2 world) const {
    Vec3 s = WorldToScreen({world.x, world.y, 0});
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

}  // namespace sb
