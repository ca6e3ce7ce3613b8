#pragma once

#include "platform/render/pixel_blend.h"

namespace sb {

// Where a source block lands: the destination rectangle before turning, turned by `degrees`
// (clockwise on screen, as SDL counts) about its centre, then optionally mirrored.
struct PixelPlacement {
    float x = 0, y = 0, w = 0, h = 0;
    float degrees = 0;
    bool flipX = false, flipY = false;
};

// `src` drawn at `place` over `dst`, only inside `clip` and `dst`. Bilinear samples of straight
// alpha (as SDL's smooth rotation takes them), then blended like BlendRow. Texels past the
// source's edge count as clear copies of the nearest edge texel, so edges fade without a dark
// fringe.
void BlendTransformed(const PixelSpan& dst, const ConstPixelSpan& src, const PixelPlacement& place,
                      PixelBox clip, BlendMod mod, BlendKind kind);

}  // namespace sb
