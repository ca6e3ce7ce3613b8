/*
 * Draws a sprite or a flat colour into the node's rectangle, whole or in part. Settings and
 * animation only store an address and numbers; the sprite is looked up by address when it is
 * needed, so a changed address takes effect at the next paint. Paint first shrinks the rectangle
 * if the aspect is to be kept, then takes one of three ways out: a triangle fan for radial fills,
 * a plain quad without a sprite, or a textured rectangle whose source is cut to match the filled
 * part.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/core/log.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/sprite_cache.h"
#include "platform/scene/settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_painter.h"

namespace sb {

void Image::Configure(const Settings& s) {
    Graphic::Configure(s);
    address_ = s.String("sprite", address_);
    std::string m = s.String("fillMethod", "none");
    if (m == "horizontal")
        fill_ = FillMethod::Horizontal;
    else if (m == "vertical")
        fill_ = FillMethod::Vertical;
    else if (m == "radial")
        fill_ = FillMethod::Radial;
    else if (m != "none")
        log::Error(Str(s.where(), ": unknown fillMethod '", m, "'"));
    amount_ = Clamp01(s.Float("fillAmount", amount_));
    origin_ = s.Int("fillOrigin", origin_);
    if (s.Has("preserveAspect")) preserve_ = s.Bool("preserveAspect") ? 1 : 0;
    nativeSize_ = s.Bool("nativeSize", nativeSize_);
}

void Image::Awake() {
    if (nativeSize_) SetNativeSize();
}

bool Image::ApplyAnimProperty(const AnimValue& v) {
    if (v.prop == AnimProp::Sprite) {
        address_ = v.sprite;
        return true;
    }
    if (v.prop == AnimProp::Fill) {
        SetFillAmount(v.v[0]);
        return true;
    }
    return Graphic::ApplyAnimProperty(v);
}

bool Image::preserveAspect() const {
    // An explicit 0 or 1 wins; at -1 the address decides, by whether it starts with the prefix.
    return preserve_ < 0 ? address_.rfind("text:", 0) == 0 : preserve_ == 1;
}

std::shared_ptr<const Sprite> Image::Resolved() const {
    return lookup_.Get(address_);
}

void Image::SetNativeSize() {
    auto sp = Resolved();
    auto* rt = gameObject()->GetComponent<RectTransform>();
    // This sets the size delta, so the rect equals the sprite's size only when its anchors
    // coincide; stretched anchors add their span.
    if (sp && rt) rt->SetSizeDelta({sp->width, sp->height});
}

namespace {

// Point where the ray from the centre at `deg` (clockwise from up) leaves the rect.
Vec2 RimPoint(const Rect& r, float deg) {
    float rad = deg * 3.14159265358979f / 180.0f;
    float dx = std::sin(rad), dy = std::cos(rad);
    float hw = r.w / 2, hh = r.h / 2;
    // The nearer edge wins. In a 100x50 rect at 45 degrees, the sides allow 50 / 0.707 = 70.7 and
    // the top 25 / 0.707 = 35.4, so the point lies 25 right of and 25 above the centre. A
    // direction component near zero is skipped to avoid dividing by it.
    float t = 1e30f;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
    Vec2 c = r.center();
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::Paint(UiPainter& p, const UiNode& n) {
    Color col = DrawColor(n.alpha);
    if (col.a <= 0 || amount_ <= 0) return;
    Rect r = n.layout.local;
    std::shared_ptr<const Sprite> sp;
    if (!address_.empty()) {
        sp = Resolved();
        if (!sp || !sp->texture) return;  // missing: logged by the cache, drawn as nothing
    }
    if (sp && preserveAspect() && sp->width > 0 && sp->height > 0 && r.w > 0 && r.h > 0) {
        // The smaller ratio fits both sides: a 200x100 sprite in a 100x100 rect gets k = 0.5 and
        // is drawn 100x50, centred.
        float k = std::min(r.w / sp->width, r.h / sp->height);
        Vec2 c = r.center();
        r = {c.x - sp->width * k / 2, c.y - sp->height * k / 2, sp->width * k, sp->height * k};
    }
    p.Clip(n);
    const GpuTexture* tex = sp ? sp->texture.get() : nullptr;
    int tw = sp ? sp->texture->width() : 0, th = sp ? sp->texture->height() : 0;
    if (fill_ == FillMethod::Radial && amount_ < 1) {
        float end = amount_ * 360.0f;
        std::vector<float> angles;
        for (float a = 0; a < end; a += 10.0f) angles.push_back(a);
        // The rect's corners need angles of their own, or the triangle spanning a corner would cut
        // it off. In a square at amount 0.25, the steps 0 to 80, the corner at 45 and the end at
        // 90 make 11 angles and 10 triangles. A repeated angle just adds an empty triangle.
        float corner = std::atan2(r.w, r.h) * 180.0f / 3.14159265358979f;
        for (float c : {corner, 180 - corner, 180 + corner, 360 - corner})
            if (c < end) angles.push_back(c);
        angles.push_back(end);
        std::sort(angles.begin(), angles.end());
        SDL_Color k = UiPainter::ToSdl(col);
        auto vert = [&](Vec2 l) {
            Vec2 w = n.toWindow.Apply(l);
            // v is flipped because local y goes up while texture rows go down.
            float u = r.w > 0 ? (l.x - r.x) / r.w : 0, v = r.h > 0 ? 1 - (l.y - r.y) / r.h : 0;
            return SDL_Vertex{{w.x, w.y}, k, {u, v}};
        };
        std::vector<SDL_Vertex> tris;
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            tris.push_back(vert(r.center()));
            tris.push_back(vert(RimPoint(r, angles[i])));
            tris.push_back(vert(RimPoint(r, angles[i + 1])));
        }
        p.Triangles(tex ? tex->get() : nullptr, tris.data(), static_cast<int>(tris.size()));
        return;
    }
    SDL_Rect src{0, 0, tw, th};
    Rect part = r;
    if (fill_ == FillMethod::Horizontal && amount_ < 1) {
        part.w = r.w * amount_;
        // The source is cut by the same share as the rect, so the sprite is revealed rather than
        // squeezed: 0.25 of 64 pixels takes 16.
        src.w = static_cast<int>(std::lround(tw * amount_));
        if (origin_ == 1) {
            part.x = r.xMax() - part.w;
            src.x = tw - src.w;
        }
    } else if (fill_ == FillMethod::Vertical && amount_ < 1) {
        part.h = r.h * amount_;
        src.h = static_cast<int>(std::lround(th * amount_));
        // With 64 rows at amount 0.25, a fill from the bottom leaves the part at the rect's base
        // and takes rows 48 to 63; from the top, the part moves up and the source starts at row 0.
        if (origin_ == 1)
            part.y = r.yMax() - part.h;  // from the top: texture rows start at the top
        else
            src.y = th - src.h;
    }
    if (!tex) {
        p.Quad(n, part, col);
        return;
    }
    // A small amount can round to no pixels at all: 0.004 of 100 gives 0, and nothing is drawn.
    if (src.w <= 0 || src.h <= 0) return;
    Vec2 center, size;
    float angle;
    bool mirrored;
    n.Place(part, center, size, angle, mirrored);
    p.Texture(tex, &src, center, size, angle, mirrored, col);
}

}  // namespace sb
