/*
 * Draws the match's art as SVG text from a few colours, names and counts. Each public function
 * fills a local canvas, then stores its finished text in the caller's sprite map under a "match/"
 * address, where a repeated key replaces the earlier text. Shapes are painted in call order, so
 * later ones cover earlier ones and the order of the calls is part of the picture. The private
 * helpers either build path strings or draw onto a canvas that the caller owns. Nothing here
 * depends on the clock or on outside random numbers, so equal input gives equal text.
 */
#include "art.h"

#include <cmath>
#include <vector>

#include "svg.h"

namespace actorgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string P(double x, double y) {
    return Num(x) + "," + Num(y);
}

// A closed polygon path.
std::string Poly(const std::vector<std::pair<double, double>>& pts) {
    std::string d;
    // The first point is a move and the rest are lines, so three points give "Mx,y Lx,y Lx,y Z".
    for (std::size_t i = 0; i < pts.size(); ++i)
        d += (i ? " L" : "M") + P(pts[i].first, pts[i].second);
    return d + " Z";
}

// A star of n points.
std::string Star(double cx, double cy, double r1, double r2, int n, double turn = 0) {
    std::vector<std::pair<double, double>> pts;
    // Walks 2n corners in steps of pi / n, with r1 on even corners and r2 on odd ones. Since y
    // grows downwards, -pi / 2 puts the first tip straight up: for n = 4 it is (cx, cy - r1),
    // followed by an inner corner 45 degrees clockwise. The turn is in radians.
    for (int i = 0; i < 2 * n; ++i) {
        double a = turn + kPi * i / n - kPi / 2;
        double r = i % 2 ? r2 : r1;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Poly(pts);
}

// Draws onto the alien's canvas, with top as the y of the head's upper edge; smaller y values
// stand above the head. The offsets are fixed units and do not scale with the head. A name that
// matches no branch draws nothing, so a look may go without an accessory.
void Accessory(Svg& s, const std::string& a, double cx, double top, const Look& l) {
    const std::string hi = "#FFE14D";
    if (a == "antenna") {
        s.Line("M" + P(cx - 5, top + 4) + " L" + P(cx - 9, top - 6), kOutline, 2);
        s.Line("M" + P(cx + 5, top + 4) + " L" + P(cx + 9, top - 6), kOutline, 2);
        s.Circle(cx - 9, top - 7, 3, hi, 1.5).Circle(cx + 9, top - 7, 3, hi, 1.5);
    } else if (a == "horns") {
        s.Path(Poly({{cx - 10, top + 5}, {cx - 13, top - 7}, {cx - 4, top + 2}}), "#FFFFFF", 1.5);
        s.Path(Poly({{cx + 10, top + 5}, {cx + 13, top - 7}, {cx + 4, top + 2}}), "#FFFFFF", 1.5);
    } else if (a == "bow") {
        s.Path(Poly({{cx, top + 1}, {cx - 10, top - 5}, {cx - 10, top + 7}}), "#E63946", 1.5);
        s.Path(Poly({{cx, top + 1}, {cx + 10, top - 5}, {cx + 10, top + 7}}), "#E63946", 1.5);
        s.Circle(cx, top + 1, 3, Lighter("#E63946"), 1.5);
    } else if (a == "cap") {
        s.Path("M" + P(cx - 12, top + 7) + " Q" + P(cx, top - 8) + " " + P(cx + 12, top + 7) + " Z",
               "#4CC9F0", 1.5);
        s.Path(Poly({{cx + 4, top + 6}, {cx + 19, top + 7}, {cx + 4, top + 9}}), "#2E9CC2", 1.5);
    } else if (a == "visor") {
        s.Rect(cx - 13, top + 9, 26, 7, "#4CC9F0", 3, 1.5, 0.85);
        s.Rect(cx - 10, top + 10, 8, 2, "#FFFFFF", 1, 0, 0.8);
    } else if (a == "crown") {
        s.Path(Poly({{cx - 10, top + 4},
                     {cx - 10, top - 6},
                     {cx - 5, top - 1},
                     {cx, top - 8},
                     {cx + 5, top - 1},
                     {cx + 10, top - 6},
                     {cx + 10, top + 4}}),
               "#FFD23F", 1.5);
        s.Circle(cx, top - 1, 1.8, "#E63946");
    } else if (a == "spikes") {
        // The three bases are 8 wide and 8 apart, so they touch and form one row from cx - 12 to
        // cx + 12. They take the alien's own shade.
        for (int i = -1; i <= 1; ++i)
            s.Path(
                Poly({{cx + i * 8 - 4, top + 4}, {cx + i * 8, top - 7}, {cx + i * 8 + 4, top + 4}}),
                l.shade, 1.5);
    } else if (a == "goggles") {
        s.Rect(cx - 14, top + 3, 28, 4, "#1B2340", 2);
        s.Circle(cx - 6, top + 5, 5, "#9AA7B8", 1.5).Circle(cx + 6, top + 5, 5, "#9AA7B8", 1.5);
        s.Circle(cx - 6, top + 5, 2.5, "#4CC9F0").Circle(cx + 6, top + 5, 2.5, "#4CC9F0");
    } else if (a == "helmet") {
        // The ends are 30 apart, twice the radius of 15, so the arc is an exact half circle, and
        // the sweep flag 1 sends it over the head. The opacity applies to the fill alone: the head
        // shows through while the outline stays solid.
        s.Path("M" + P(cx - 15, top + 12) + " A15,15 0 0 1 " + P(cx + 15, top + 12) + " Z",
               "#B0B7C3", 1.5, 0.55);
        s.Ellipse(cx - 6, top + 3, 4, 2, "#FFFFFF", 0, 0.8);
    } else if (a == "crest") {
        s.Path(Poly({{cx - 4, top + 4},
                     {cx - 6, top - 4},
                     {cx, top - 10},
                     {cx + 2, top - 3},
                     {cx + 7, top - 7},
                     {cx + 5, top + 4}}),
               "#FF6F3C", 1.5);
    } else if (a == "halo") {
        s.Ellipse(cx, top - 4, 12, 3.5, "none", 0);
        // Written as raw markup because the shape helpers stroke only in kOutline, and this ring
        // needs a gold stroke.
        s.Raw("<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(top - 4) +
              "\" rx=\"12\" ry=\"3.5\" fill=\"none\" stroke=\"#FFD23F\" stroke-width=\"3\"/>");
    }
}

void Eyes(Svg& s, int n, double cx, double y) {
    std::vector<double> xs = n == 1   ? std::vector<double>{cx}
                             : n == 2 ? std::vector<double>{cx - 5.5, cx + 5.5}
                                      : std::vector<double>{cx - 8, cx, cx + 8};
    double r = n == 1 ? 5.5 : n == 2 ? 4.2 : 3.4;
    for (double x : xs) {
        s.Circle(x, y, r, "#FFFFFF", 1.5);
        // The pupil sits slightly right and down, yet stays inside the white: its centre is about
        // 0.29 r off and its radius is 0.5 r. The glint comes last, on top of both.
        s.Circle(x + r * 0.25, y + r * 0.15, r * 0.5, kOutline);
        s.Circle(x + r * 0.05, y - r * 0.2, r * 0.18, "#FFFFFF");
    }
}

}  // namespace

// Writes two sprites per key, the body and a separate pitching arm, so the arm can move on its
// own.
void AlienSprites(const std::string& key, const Look& l, Sprites& out) {
    // 52 x 66: head at the top, feet at the bottom, room above for the accessory.
    Svg s(52, 66);
    const double cx = 26;
    // These values are the default shape, which also serves any body name not tested below.
    double headY = 24, headRx = 14, headRy = 13, bodyY = 47, bodyRx = 13, bodyRy = 12;
    if (l.body == "tall") {
        headY = 22, headRx = 12, headRy = 13, bodyY = 46, bodyRx = 11, bodyRy = 14;
    } else if (l.body == "wide") {
        headY = 25, headRx = 17, headRy = 12, bodyY = 48, bodyRx = 16, bodyRy = 11;
    } else if (l.body == "pear") {
        headY = 23, headRx = 12, headRy = 11, bodyY = 47, bodyRx = 16, bodyRy = 13;
    }
    // Feet, body, head: outline, then shade and highlight.
    s.Ellipse(cx - 7, 61, 6, 3.5, l.shade, 2).Ellipse(cx + 7, 61, 6, 3.5, l.shade, 2);
    s.Ellipse(cx, bodyY, bodyRx, bodyRy, l.skin, 2);
    // Shade and highlights are fractions of the radii, so they follow every body shape. Here the
    // rightmost point lies at 0.35 + 0.55 = 0.9 of bodyRx.
    s.Ellipse(cx + bodyRx * 0.35, bodyY + bodyRy * 0.35, bodyRx * 0.55, bodyRy * 0.45, l.shade);
    s.Ellipse(cx, bodyY + 2, bodyRx * 0.5, bodyRy * 0.55, Lighter(l.skin, 0.45));
    // The head is painted after the body to cover the joint. In the default shape it ends at 24 +
    // 13 = 37 while the body starts at 47 - 12 = 35; the wide and pear heads just touch the body,
    // at 37 and 34. Keep that contact when changing the numbers, or a gap opens at the neck.
    s.Ellipse(cx, headY, headRx, headRy, l.skin, 2);
    s.Ellipse(cx + headRx * 0.3, headY + headRy * 0.45, headRx * 0.6, headRy * 0.35, l.shade, 0,
              0.8);
    s.Ellipse(cx - headRx * 0.45, headY - headRy * 0.5, headRx * 0.3, headRy * 0.22,
              Lighter(l.skin, 0.6));
    Eyes(s, l.eyes, cx, headY - 1);
    s.Line("M" + P(cx - 4, headY + 7) + " Q" + P(cx, headY + 10) + " " + P(cx + 4, headY + 7),
           kOutline, 1.5);
    // Comes after the eyes because some accessories lie over them: on the default head top is 11,
    // so the visor covers y 20 to 27 while the eyes are centred on 23.
    Accessory(s, l.accessory, cx, headY - headRy, l);
    out["match/alien_" + key] = s.Str();

    // The pitching arm, drawn from its shoulder at the centre towards +x.
    Svg a(36, 36);
    // The shoulder edge is at x = 18, half of the 36 wide canvas, so turning the sprite about its
    // centre swings the arm from the shoulder.
    a.Path("M" + P(18, 15) + " L" + P(29, 15) + " L" + P(29, 21) + " L" + P(18, 21) + " Z", l.skin,
           2);
    // The hand is drawn over the end of the arm and hides its square edge.
    a.Circle(30, 18, 4.5, l.skin, 2);
    a.Circle(29, 16.5, 1.5, Lighter(l.skin, 0.6));
    out["match/alien_arm_" + key] = a.Str();
}

void UfoSprite(const std::string& key, const Look& l, Sprites& out) {
    Svg s(112, 60);
    const std::string hull = "#9AA7B8";
    // Fins are painted first so that the hull covers their roots. Their tips reach y = 47 when
    // short and 52 when long; any other value leaves them out.
    if (l.fins == "short" || l.fins == "long") {
        double len = l.fins == "long" ? 12 : 7;
        s.Path(Poly({{20, 38}, {10, 40 + len}, {28, 42}}), Darker(hull, 0.2), 2);
        s.Path(Poly({{92, 38}, {102, 40 + len}, {84, 42}}), Darker(hull, 0.2), 2);
    }
    // Dome, hull, rim; the dome takes the stage's colour.
    s.Path("M30,30 A26,24 0 0 1 82,30 Z", l.dome, 2, 0.95);
    s.Ellipse(46, 17, 8, 5, "#FFFFFF", 0, 0.7);
    // The hull rises to y = 36 - 13 = 23 and so hides the flat base of the dome at y = 30. It has
    // to be painted after the dome.
    s.Ellipse(56, 36, 52, 13, hull, 2);
    s.Ellipse(56, 40, 46, 7, Darker(hull, 0.25));
    s.Ellipse(44, 31, 24, 3.5, Lighter(hull, 0.5));
    for (int i = 0; i < l.lights; ++i) {
        // Splits the span from 14 to 98 into equal cells with a light in the middle of each: five
        // lights stand at 22.4, 39.2, 56, 72.8 and 89.6. The sine lowers the middle ones by up to
        // 3 units to follow the curve of the hull. With no lights the loop does not run, so
        // nothing is divided by zero.
        double x = 14 + 84.0 * (i + 0.5) / l.lights;
        double y = 37 + 3.0 * std::sin(kPi * (i + 0.5) / l.lights);
        s.Circle(x, y, 3, "#FFE14D", 1.5);
    }
    out["match/ufo_" + key] = s.Str();
}

// Writes the reference picture and a larger "_margin" picture to go behind it. The two must agree
// in colours, horizon and stripes, so a change to one usually needs the same change in the other.
// The parallel flag alters only the star colour and the large disc in the sky.
void Background(const std::string& key, const Look& l, bool parallel, Sprites& out) {
    // 270 x 480; the field's far edge lies 180 units from the top.
    Svg s(270, 480);
    // Three overlapping fills make a stepped sky: the top colour down to y = 100, the mix to 140
    // and the bottom colour below that.
    s.Rect(0, 0, 270, 480, l.skyTop);
    s.Rect(0, 100, 270, 90, Mix(l.skyTop, l.skyBottom, 0.5));
    s.Rect(0, 140, 270, 50, l.skyBottom);
    // Stars, placed by a fixed pattern per stage.
    unsigned seed = 7;
    // Turns the key into a starting number, so a stage keeps its stars from run to run; "a" gives
    // 7 * 31 + 97 = 314. The cast gives the same result whether char is signed or not, and
    // unsigned overflow simply wraps.
    for (char c : key) seed = seed * 31 + static_cast<unsigned char>(c);
    for (int i = 0; i < 26; ++i) {
        // One step of a linear congruential generator. Its low bits repeat quickly, so the
        // position is taken from bit 8 upwards. Centres fall within x 6 to 263 and y 6 to 155.
        seed = seed * 1103515245u + 12345u;
        double x = 6 + (seed >> 8) % 258;
        seed = seed * 1103515245u + 12345u;
        double y = 6 + (seed >> 8) % 150;
        // Reuses the state drawn for y and gives a radius of 0.6, 1 or 1.4.
        double r = 0.6 + ((seed >> 4) % 3) * 0.4;
        s.Circle(x, y, r, parallel ? "#F8C1D3" : "#FFFFFF", 0, 0.85);
    }
    s.Circle(parallel ? 44 : 36, parallel ? 58 : 40, parallel ? 18 : 14,
             parallel ? "#F28FB0" : "#FFE14D", 0, 0.9);
    s.Circle(parallel ? 38 : 31, parallel ? 53 : 36, 5, "#FFFFFF", 0, 0.35);
    // Far hills in the stage's own tint, then the field with its stripes.
    s.Path("M0,184 Q40,160 90,178 Q140,150 190,176 Q230,162 270,172 L270,190 L0,190 Z",
           Mix(l.skyBottom, l.shade, 0.45));
    // The field starts at 180 and covers the foot of the hills, which runs down to 190.
    s.Rect(0, 180, 270, 300, "#3FAE4A");
    for (int i = 0; i < 5; ++i) s.Rect(0, 200 + i * 56, 270, 28, "#2E8A3A", 0, 0, 0.5);
    // The mound, the running path and the plate area.
    s.Ellipse(135, 207, 40, 9, "#D9A066", 2);
    s.Ellipse(135, 205, 26, 4, Lighter("#D9A066", 0.35));
    s.Path("M120,214 L150,214 L190,372 L80,372 Z", "#D9A066", 0, 0.35);
    s.Ellipse(135, 408, 118, 44, "#D9A066", 2);
    s.Ellipse(120, 398, 70, 18, Lighter("#D9A066", 0.3));
    s.Ellipse(150, 422, 80, 16, Darker("#D9A066", 0.15));
    // Batter's boxes and the plate.
    s.Rect(68, 386, 34, 44, "none", 0);
    // The two boxes span 62 to 102 and 168 to 208, each 33 units from the plate's centre line at x
    // = 135. Their white edge again needs raw markup.
    s.Raw(
        "<rect x=\"62\" y=\"384\" width=\"40\" height=\"46\" fill=\"none\" stroke=\"#FFFFFF\" "
        "stroke-width=\"1.5\" stroke-opacity=\"0.8\"/>");
    s.Raw(
        "<rect x=\"168\" y=\"384\" width=\"40\" height=\"46\" fill=\"none\" stroke=\"#FFFFFF\" "
        "stroke-width=\"1.5\" stroke-opacity=\"0.8\"/>");
    s.Path("M123,406 L147,406 L147,414 L135,422 L123,414 Z", "#FFFFFF", 1.5);
    out["match/bg_" + key] = s.Str();

    // What taller and wider screens show around it: more sky above, more field below and the
    // sky, hills and field beside it. Drawn behind the picture, so the reference stays as it is.
    constexpr double mx = kBackgroundMarginX, my = kBackgroundMarginY;
    // Gives a canvas of 390 x 640 with the present margins.
    constexpr double w = 270 + 2 * mx, h = 480 + 2 * my;
    Svg m(w, h);
    // Moves the origin to the picture's top left corner, so the coordinates below mean the same as
    // in the reference picture and the margins have negative values or lie beyond 270 and 480.
    m.Raw("<g transform=\"translate(" + Num(mx) + "," + Num(my) + ")\">");
    m.Rect(-mx, -my, w, h, l.skyTop);
    m.Rect(-mx, 100, w, 90, Mix(l.skyTop, l.skyBottom, 0.5));
    m.Rect(-mx, 140, w, 50, l.skyBottom);
    // Carries on with the same seed, so the margin stars depend on how many draws the reference
    // stars made; changing that count moves these as well.
    auto star = [&](double x0, double y0, unsigned spanX, unsigned spanY) {
        seed = seed * 1103515245u + 12345u;
        double x = x0 + (seed >> 8) % spanX;
        seed = seed * 1103515245u + 12345u;
        double y = y0 + (seed >> 8) % spanY;
        double r = 0.6 + ((seed >> 4) % 3) * 0.4;
        m.Circle(x, y, r, parallel ? "#F8C1D3" : "#FFFFFF", 0, 0.85);
    };
    // The strips above, left and right keep star centres outside the reference picture, which
    // would otherwise hide them: this one covers y -76 to -5, the side ones x -56 to -5 and 274 to
    // 325.
    for (int i = 0; i < 10; ++i) star(-mx + 4, -my + 4, static_cast<unsigned>(w - 8), my - 8);
    for (int i = 0; i < 6; ++i) star(-mx + 4, 6, mx - 8, 150);
    for (int i = 0; i < 6; ++i) star(274, 6, mx - 8, 150);
    const std::string hills = Mix(l.skyBottom, l.shade, 0.45);
    // The side hills meet the reference hills at their end points, (0,184) on the left and
    // (270,172) on the right, so the skyline has no step. The minus sign is part of the text,
    // which requires a positive mx.
    m.Path("M-" + Num(mx) + ",170 Q-30,158 0,184 L0,190 L-" + Num(mx) + ",190 Z", hills);
    m.Path("M270,172 Q300,160 " + Num(270 + mx) + ",176 L" + Num(270 + mx) + ",190 L270,190 Z",
           hills);
    // The height is 640 - 180 - 80 = 380, which takes the field from 180 to the lower edge at 560.
    m.Rect(-mx, 180, w, h - 180 - my, "#3FAE4A");
    // Same start and step as the reference stripes so that they line up at the sides. Seven are
    // needed to fill the lower margin; the last one ends at 564 and is cut off at 560.
    for (int i = 0; i < 7; ++i) m.Rect(-mx, 200 + i * 56, w, 28, "#2E8A3A", 0, 0, 0.5);
    m.Raw("</g>");
    out["match/bg_" + key + "_margin"] = m.Str();
}

void BatSprites(int bat, const BatLook& b, Sprites& out) {
    std::string n = std::to_string(bat);
    // 80 x 80, hands at the centre, the barrel towards +x; bats 10 to 13 are longer.
    double len = bat >= 10 ? 38 : bat >= 5 ? 35 : 32;
    Svg s(80, 80);
    // Runs along the upper edge, around the end and back along the lower edge. The bat is 3 thick
    // at the hands, 5 at 0.45 of its length and 9 at the barrel, where an arc of radius 4.5 closes
    // it with a half circle. It is symmetric about y = 40, the canvas centre.
    std::string d = "M" + P(38, 38.5) + " L" + P(40 + len * 0.45, 37.5) + " L" + P(40 + len, 35.5) +
                    " A4.5,4.5 0 0 1 " + P(40 + len, 44.5) + " L" + P(40 + len * 0.45, 42.5) +
                    " L" + P(38, 41.5) + " Z";
    s.Path(d, b.wood, 2);
    s.Path("M" + P(40 + len * 0.5, 41.5) + " L" + P(40 + len, 43.5) + " L" + P(40 + len, 41) + " Z",
           b.shade);
    s.Line("M" + P(42 + len * 0.45, 37.8) + " L" + P(38 + len, 36.6), Lighter(b.wood, 0.5), 1.2);
    s.Rect(34, 37.5, 9, 5, b.grip, 1.5, 1.5);
    s.Circle(34, 40, 2.6, b.grip, 1.5);
    out["match/bat_" + n] = s.Str();

    // The broken bat: the handle with a splintered end and a flying piece.
    Svg k(80, 80);
    // Repeats the whole bat's outline up to 0.45 of its length, and the same grip, so swapping the
    // two sprites leaves the handle in place.
    k.Path("M38,38.5 L" + P(40 + len * 0.45, 37.5) + " L" + P(44 + len * 0.45, 39) + " L" +
               P(41 + len * 0.45, 40.5) + " L" + P(45 + len * 0.45, 42) + " L" +
               P(40 + len * 0.45, 42.5) + " L38,41.5 Z",
           b.wood, 2);
    k.Rect(34, 37.5, 9, 5, b.grip, 1.5, 1.5);
    k.Path(Poly({{52 + len * 0.4, 28},
                 {60 + len * 0.5, 24},
                 {66 + len * 0.5, 30},
                 {56 + len * 0.4, 33}}),
           b.shade, 2);
    out["match/bat_broken_" + n] = k.Str();

    // The hit ball's trail in the bat's colour (pointing down from the ball at the top).
    Svg t(18, 44);
    // A quadratic curve goes only half the way to its control point, so this tip is at y = 2 + 24
    // + 2 = 28 and not at 48; the inner streak ends at 21.
    t.Path("M3,8 Q9,48 15,8 Z", b.wood, 0, 0.55);
    t.Path("M6,8 Q9,34 12,8 Z", Lighter(b.wood, 0.6), 0, 0.8);
    out["match/trail_" + n] = t.Str();
}

// Draws the sprites that need no table row, under fixed addresses, so one call serves all stages.
void SharedSprites(Sprites& out) {
    {
        Svg s(14, 14);
        s.Circle(7, 7, 5.6, "#FFFFFF", 1.6);
        s.Line("M3.6,3.8 Q6,7 3.6,10.2", "#E63946", 1.1);
        s.Line("M10.4,3.8 Q8,7 10.4,10.2", "#E63946", 1.1);
        s.Circle(5.4, 5.2, 1.2, "#FFFFFF");
        out["match/ball"] = s.Str();
    }
    {
        // The batter from behind the plate: helmet-cap, shirt, trousers, shoes.
        Svg s(56, 84);
        const std::string red = "#E63946", skin = "#F5C99B";
        // Built from the ground up: the shirt overlaps the trousers, the belt covers that joint,
        // the head covers the collar and the cap covers the head.
        s.Ellipse(20, 79, 8, 4, kOutline, 0).Ellipse(36, 79, 8, 4, kOutline, 0);
        s.Path("M16,52 L14,77 L25,77 L28,58 L31,77 L42,77 L40,52 Z", "#FFFFFF", 2);
        s.Path("M31,58 L33,77 L40,77 L39,56 Z", "#D8DCE4");
        s.Path("M12,30 Q28,22 44,30 L42,55 L14,55 Z", red, 2);
        s.Path("M30,32 L42,31 L41,54 L32,54 Z", Darker(red, 0.25));
        s.Path("M16,33 L22,31 L20,50 L16,50 Z", Lighter(red, 0.3));
        s.Rect(14, 50, 28, 5, kOutline, 1);
        s.Circle(28, 17, 11, skin, 2);
        s.Ellipse(31, 21, 6, 4, Darker(skin, 0.12));
        s.Path("M16,17 A12,12 0 0 1 40,17 L40,19 L16,19 Z", red, 2);
        s.Path("M40,16 L50,19 L40,21 Z", Darker(red, 0.25), 1.5);
        s.Ellipse(23, 10, 4, 2, Lighter(red, 0.45));
        s.Circle(25, 22, 1.3, kOutline).Circle(32, 22, 1.3, kOutline);
        out["match/batter_body"] = s.Str();
    }
    {
        Svg s(16, 16);
        s.Path(Star(8, 8, 7.5, 3, 4), "#FFE14D", 1.2);
        s.Circle(8, 8, 1.6, "#FFFFFF");
        out["match/kira"] = s.Str();
    }
    {
        Svg s(84, 104);
        s.Ellipse(42, 52, 40, 50, "#FF6F3C", 0, 0.35);
        s.Ellipse(42, 54, 30, 40, "#FFD23F", 0, 0.35);
        out["match/aura"] = s.Str();
    }
    {
        Svg s(20, 8);
        s.Ellipse(10, 4, 9, 3.2, kOutline, 0, 0.35);
        out["match/shadow"] = s.Str();
    }
    const std::pair<const char*, const char*> bursts[] = {
        {"p", "#FFD23F"}, {"g", "#4CC9F0"}, {"o", "#8BD17C"}, {"s", "#FF6F3C"}};
    for (auto [code, col] : bursts) {
        Svg s(56, 56);
        // The white star is turned by 0.2 radians, about a quarter of the pi / 4 between tips, so
        // its points do not line up with the coloured ones. The UFO burst does the same with 0.13
        // of pi / 6.
        s.Path(Star(28, 28, 26, 11, 8), col, 2);
        s.Path(Star(28, 28, 14, 7, 8, 0.2), "#FFFFFF", 0, 0.9);
        out[std::string("match/hit_burst_") + code] = s.Str();
    }
    {
        Svg s(150, 150);
        s.Path(Star(75, 75, 72, 34, 12), "#FF6F3C", 2);
        s.Path(Star(75, 75, 50, 26, 12, 0.13), "#FFD23F");
        s.Circle(75, 75, 20, "#FFFFFF", 0, 0.95);
        out["match/ufo_burst"] = s.Str();
    }
    {
        Svg s(90, 140);
        s.Path("M32,0 L58,0 L90,140 L0,140 Z", "#FFE14D", 0, 0.35);
        out["match/ufo_beam"] = s.Str();
    }
    {
        Svg s(120, 40);
        s.Ellipse(60, 20, 58, 18, "#FFE14D", 0, 0.4);
        out["match/ufo_glow"] = s.Str();
    }
    // Damage digits: thick strokes, outlined, in the judgement's colour; three sizes.
    const char* strokes[10] = {
        "M2,1 L8,1 L8,13 L2,13 Z",           "M3,3 L5,1 L5,13 M3,13 L7,13",
        "M2,1 L8,1 L8,7 L2,7 L2,13 L8,13",   "M2,1 L8,1 L8,13 L2,13 M3,7 L8,7",
        "M2,1 L2,7 L8,7 M8,1 L8,13",         "M8,1 L2,1 L2,7 L8,7 L8,13 L2,13",
        "M8,1 L2,1 L2,13 L8,13 L8,7 L2,7",   "M2,1 L8,1 L5,13",
        "M2,1 L8,1 L8,13 L2,13 Z M2,7 L8,7", "M8,7 L2,7 L2,1 L8,1 L8,13 L2,13"};
    struct Size {
        const char* key;
        double scale;
        const char* color;
    };
    const Size sizes[] = {{"l", 1.6, "#FFD23F"}, {"m", 1.3, "#4CC9F0"}, {"s", 1.05, "#8BD17C"}};
    for (const Size& z : sizes) {
        // The digit is the index into strokes, so the order of that table matters.
        for (int d = 0; d < 10; ++d) {
            // Each glyph has a cell of 10 x 14 units, or 8 x 14 for the narrow 1, plus 2 on every
            // side for the stroke. At size "l" that makes 20 x 26.4, and 16.8 wide for the 1.
            double w = (d == 1 ? 8 : 10) * z.scale + 4, h = 14 * z.scale + 4;
            Svg s(w, h);
            // The 1 is drawn between x = 3 and 7; one unit to the left centres it in its cell of
            // 8.
            double dx = d == 1 ? -1 : 0;
            std::string g = "<g transform=\"translate(" + Num(2 + dx * z.scale) + ",2) scale(" +
                            Num(z.scale) + ")\">";
            // The same path is stroked twice, dark at 4.2 and then coloured at 2.2, which leaves a
            // rim of 1 unit on each side. The group scales the strokes too, so the rim is 1.6 at
            // size "l".
            s.Raw(g + "<path d=\"" + strokes[d] +
                  "\" fill=\"none\" stroke=\"#1B2340\" stroke-width=\"4.2\" "
                  "stroke-linecap=\"round\" stroke-linejoin=\"round\"/><path d=\"" +
                  strokes[d] + "\" fill=\"none\" stroke=\"" + z.color +
                  "\" stroke-width=\"2.2\" stroke-linecap=\"round\" "
                  "stroke-linejoin=\"round\"/></g>");
            out["match/dmg_" + std::string(z.key) + "_" + std::to_string(d)] = s.Str();
        }
    }
}

}  // namespace actorgen
