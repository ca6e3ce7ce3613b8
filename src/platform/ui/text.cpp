/*
 * Turns a string and its style into a rasterised picture and places it within the node's rect.
 * Paint resolves the string at each draw, so a label with a key follows a language change without
 * being set again. Sizes go to the rasteriser in window pixels at the canvas scale, while alpha
 * and any further scaling are applied when the picture is drawn.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_painter.h"

namespace sb {

Text::Text() {
    raycastTarget_ = false;
    SetColor({0.106f, 0.137f, 0.251f, 1});
}

void Text::Configure(const Settings& s) {
    Graphic::Configure(s);
    text_ = s.String("text", text_);
    key_ = s.String("key", key_);
    language_ = s.Int("language", language_);
    fontSize_ = s.Float("fontSize", fontSize_);
    // Both alignments default to fixed words, not to the current members, so settings that omit
    // them reset the label to left and middle. Unknown words do the same.
    std::string a = s.String("align", "left");
    align_ =
        a == "center" ? TextAlign::Center : (a == "right" ? TextAlign::Right : TextAlign::Left);
    std::string v = s.String("valign", "middle");
    valign_ =
        v == "top" ? TextVAlign::Top : (v == "bottom" ? TextVAlign::Bottom : TextVAlign::Middle);
    wrap_ = s.Bool("wrap", wrap_);
    outline_ = s.Bool("outline", outline_);
    outlineColor_ = s.GetColor("outlineColor", outlineColor_);
    outlineWidth_ = s.Float("outlineWidth", outlineWidth_);
}

std::string Text::text() const {
    if (key_.empty()) return text_;
    return language_ >= 0 ? TextTable::Get(language_, key_) : TextTable::Get(key_);
}

void Text::Paint(UiPainter& p, const UiNode& n) {
    Color col = DrawColor(n.alpha);
    if (col.a <= 0) return;
    // A frame nobody sees only opens the font (once) for the text it would draw, and looks a
    // key up (a missing one is reported at the frame it would have shown).
    if (p.resolveOnly()) {
        bool shows = key_.empty() ? !text_.empty() : !text().empty();
        if (shows) TextRasterizer::OpenFonts(TextStyle{});
        return;
    }
    std::string str = text();
    if (str.empty()) return;
    // Rasterise at the canvas scale; local scaling (pop-ups) stretches the cached picture.
    TextStyle st;
    // A font size of 16 at canvas scale 1.5 asks for 24 pixels.
    st.pixelSize = static_cast<int>(std::lround(fontSize_ * n.canvasScale));
    // Alpha is left out here and passed to the painter below, so a fade does not change the text
    // colour in the style.
    st.color = {col.r, col.g, col.b, 1};
    st.outlineColor = outlineColor_;
    // An enabled outline keeps at least one pixel: 1.5 at scale 0.25 would otherwise round to 0,
    // the value for no outline.
    st.outlinePx =
        outline_ ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * n.canvasScale))) : 0;
    const Rect& r = n.layout.local;
    // The minimum of 1 keeps a very narrow rect apart from 0, which stands for wrapping turned
    // off.
    st.wrapPx = wrap_ ? std::max(1, static_cast<int>(std::lround(r.w * n.canvasScale))) : 0;
    st.align = align_ == TextAlign::Left ? 0 : (align_ == TextAlign::Right ? 2 : 1);
    auto tex = TextRasterizer::Get(str, st);
    if (!tex) return;
    Vec2 center, size;
    float angle;
    bool mirrored;
    n.Place(r, center, size, angle, mirrored);
    // The picture already includes the canvas scale, so only the rest is applied: a mapped axis
    // length of 3 at canvas scale 1.5 gives k = 2.
    float k = std::hypot(n.toWindow.c, n.toWindow.d) / n.canvasScale;
    Vec2 ts{tex->width() * k, tex->height() * k};
    Vec2 c = center;
    // The picture is drawn by its centre. With a rect centre of 100, a width of 80 and a picture
    // 40 wide, left alignment gives 100 - 40 + 20 = 80.
    if (align_ == TextAlign::Left) c.x = center.x - size.x / 2 + ts.x / 2;
    if (align_ == TextAlign::Right) c.x = center.x + size.x / 2 - ts.x / 2;
    if (valign_ == TextVAlign::Top) c.y = center.y - size.y / 2 + ts.y / 2;
    if (valign_ == TextVAlign::Bottom) c.y = center.y + size.y / 2 - ts.y / 2;
    p.Clip(n);
    p.Texture(tex.get(), nullptr, c, ts, angle, false, {1, 1, 1, col.a});
}

}  // namespace sb
