#pragma once

#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/scene/component.h"

namespace sb {

// Orthographic camera centred on its object's position. Screen points are in pixels with the
// origin at the bottom left and y up; window points have the origin at the top left, y down.
//
// Settings: {"orthographicSize":240, "viewport":[x,y,w,h] (normalised, origin bottom left),
//            "background":"#22305E", "main":true}
class Camera : public Component {
  public:
    void Configure(const Settings& s) override;

    // The first active main camera, or null.
    static Camera* Main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Normalised viewport; sides outside it show nothing (pillarbox).
    const Rect& rect() const { return viewport_; }
    void SetRect(const Rect& r) { viewport_ = r; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    bool isMain() const { return main_; }

    // Viewport in screen pixels (origin bottom left).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec2 WindowToWorld(Vec2 window) const;
    Vec2 WorldToWindow(Vec2 world) const;
    // Window pixels per world unit.
    float PixelsPerUnit() const;

  private:
    float orthographicSize_ = 240;
    Rect viewport_{0, 0, 1, 1};
    Color background_{0, 0, 0, 1};
    bool main_ = true;
};

}  // namespace sb
