#pragma once

#include <memory>
#include <string>

namespace sb {

class GpuTexture;

// A rasterised picture. Its size is in world units (an SVG's viewBox, a PNG's pixels); the
// texture holds it at the window's scale and is null when nothing could be drawn.
struct Sprite {
    std::string address;
    float width = 0, height = 0;
    std::shared_ptr<GpuTexture> texture;
    float scale = 0;  // pixels per unit the texture was made at
    // Read for its size only while nothing showed it: its pixels come when it is first seen.
    bool sizeOnly = false;
};

}  // namespace sb
