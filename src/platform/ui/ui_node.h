#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/ui/rect_layout.h"

namespace sb {

class GameObject;
class Graphic;
class RectTransform;

// One active object of a canvas as the canvas walk sees it, with what its ancestors pass down.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for a plain object inside a canvas
    // The object's graphics, in component order (enabled or not).
    const std::vector<Graphic*>* graphics = nullptr;
    RectLayout layout;
    Affine toWindow;        // own space to window pixels (origin top left, y down)
    float canvasScale = 1;  // window pixels per canvas unit
    float alpha = 1;        // product of the canvas groups above and on it
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // window pixels, when clipped

    // Window-space centre and size of a rect in own space, and its rotation in degrees
    // (clockwise on screen); `mirrored` when the map flips it horizontally.
    void Place(const Rect& r, Vec2& center, Vec2& size, float& angle, bool& mirrored) const;
    Rect WindowBounds(const Rect& r) const;
    bool Contains(Vec2 window) const;
};

}  // namespace sb
