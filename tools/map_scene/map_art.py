"""The map screen's pictures, written as SVG in reference units (see the art direction)."""

import math
import random

OUT = "#1B2340"
SKY = ("#22305E", "#3A4D8F")
FIELD = ("#3FAE4A", "#2E8A3A")
DIRT = "#D9A066"
# The stage backdrops stop under the top of the detail panel, which hides the rest. Around the
# 270-unit reference they reach BG_MX further on each side and BG_MY higher, for wider and taller
# screens.
BG_H = 278
BG_MX, BG_MY = 60, 80
VIOLET = "#4B2E83"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">\n{body}</svg>\n')


def rrect(x, y, w, h, r, fill, stroke=OUT, sw=1.5, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" {extra}/>\n')


def panel(w, h, fill, light, shade, r=9):
    """A UI plate: outline, a darker base lip and a lighter top band."""
    return svg(w, h, rrect(1, 1, w - 2, h - 2, r, shade) +
               rrect(1, 1, w - 2, h - 5, r, fill, sw=0) +
               f'<rect x="{r}" y="3" width="{w - 2 * r}" height="{max(2, (h - 8) // 4)}" '
               f'rx="2" fill="{light}" opacity="0.55"/>\n' +
               rrect(1, 1, w - 2, h - 2, r, "none"))


def tag(w, h, accent, r=9):
    """A caption tag: flat, half see-through and edged in the world's colour, with no lip or
    highlight, so it reads as a label and not as a button."""
    return svg(w, h, rrect(1, 1, w - 2, h - 2, r, "#1B2340", stroke=accent, sw=1.5,
                           extra='fill-opacity="0.6"'))


def window_plate(w, h, fill, light, shade, r=10):
    """A window's plate: outline, a darker base lip and a thin highlight along the lip, so the
    space under the title ribbon stays the panel's own colour."""
    return svg(w, h, rrect(1, 1, w - 2, h - 2, r, shade) +
               rrect(1, 1, w - 2, h - 6, r, fill, sw=0) +
               f'<rect x="{r}" y="{h - 10}" width="{w - 2 * r}" height="1.5" rx="0.75" '
               f'fill="{light}" opacity="0.8"/>\n' +
               rrect(1, 1, w - 2, h - 2, r, "none"))


def gate_picture(w, h):
    """The world switch's picture: the Earth and the violet parallel world under one night sky,
    a dotted way between them."""
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFE14D"/>\n'
                    for x, y, r in ((30, 10, 1.2), (74, 38, 1), (112, 9, 1.4), (150, 40, 1),
                                    (190, 12, 1.2), (206, 36, 1)))
    cy = h / 2
    return svg(w, h,
               rrect(1, 1, w - 2, h - 2, 8, "#22305E") +
               f'<rect x="9" y="3" width="{w - 18}" height="2" rx="1" fill="#3A4D8F"/>\n' + stars +
               f'<path d="M52 {cy} Q{w / 2} {cy - 22} {w - 52} {cy}" fill="none" stroke="#FFFFFF" '
               f'stroke-width="2" stroke-dasharray="3 5" stroke-linecap="round" opacity="0.8"/>\n'
               f'<circle cx="36" cy="{cy}" r="15" fill="#5BC0EB" stroke="{OUT}" stroke-width="2"/>\n'
               f'<path d="M26 {cy - 6} Q33 {cy - 12} 38 {cy - 5} Q34 {cy + 1} 40 {cy + 6} '
               f'Q33 {cy + 12} 27 {cy + 6} Z" fill="#3FAE4A"/>\n'
               f'<path d="M41 {cy - 11} Q47 {cy - 8} 47 {cy - 2} Q43 {cy - 4} 41 {cy - 11} Z" '
               f'fill="#3FAE4A"/>\n'
               f'<circle cx="{w - 36}" cy="{cy}" r="15" fill="#9D7BD8" stroke="{OUT}" '
               f'stroke-width="2"/>\n'
               f'<ellipse cx="{w - 36}" cy="{cy}" rx="24" ry="5" fill="none" stroke="#D6C6F2" '
               f'stroke-width="2"/>\n'
               f'<circle cx="{w - 41}" cy="{cy - 5}" r="4" fill="#4B2E83"/>\n'
               f'<circle cx="{w - 30}" cy="{cy + 4}" r="2.5" fill="#4B2E83"/>\n')


def pad(fill, light, shade):
    w, h = 56, 36
    return svg(w, h,
               f'<ellipse cx="28" cy="21" rx="26" ry="13" fill="{shade}" stroke="{OUT}" stroke-width="2"/>\n'
               f'<ellipse cx="28" cy="17" rx="26" ry="13" fill="{fill}" stroke="{OUT}" stroke-width="2"/>\n'
               f'<ellipse cx="22" cy="13" rx="12" ry="4" fill="{light}" opacity="0.7"/>\n')


def portal(ring, inner):
    return svg(56, 36,
               f'<ellipse cx="28" cy="20" rx="26" ry="14" fill="{OUT}"/>\n'
               f'<ellipse cx="28" cy="18" rx="25" ry="13" fill="{ring}" stroke="{OUT}" stroke-width="2"/>\n'
               f'<ellipse cx="28" cy="18" rx="17" ry="8" fill="{inner}" stroke="{OUT}" stroke-width="1.5"/>\n'
               f'<ellipse cx="24" cy="16" rx="7" ry="2.5" fill="#FFFFFF" opacity="0.5"/>\n')


def ufo(hull="#9AA7B8", dome="#5BC0EB"):
    return svg(34, 22,
               f'<path d="M10 11 C10 4 24 4 24 11 Z" fill="{dome}" stroke="{OUT}" stroke-width="1.5"/>\n'
               f'<ellipse cx="17" cy="14" rx="15" ry="5.5" fill="{hull}" stroke="{OUT}" stroke-width="2"/>\n'
               f'<ellipse cx="14" cy="12.5" rx="7" ry="1.6" fill="#FFFFFF" opacity="0.6"/>\n'
               + "".join(f'<circle cx="{x}" cy="15.5" r="1.6" fill="#FFE14D" stroke="{OUT}" stroke-width="0.6"/>\n'
                         for x in (8, 13, 17, 21, 26)))


def lock():
    return svg(18, 22,
               f'<path d="M5 10 V7 C5 2 13 2 13 7 V10" fill="none" stroke="{OUT}" stroke-width="4"/>\n'
               f'<path d="M5 10 V7 C5 2 13 2 13 7 V10" fill="none" stroke="#B0B7C3" stroke-width="2"/>\n'
               + rrect(2, 9, 14, 11, 2.5, "#FFC83D", sw=1.5) +
               f'<circle cx="9" cy="14" r="1.6" fill="{OUT}"/><rect x="8.3" y="14" width="1.4" height="3.5" fill="{OUT}"/>\n')


def light_ring():
    return svg(76, 76, "".join(
        f'<circle cx="38" cy="38" r="{r}" fill="#FFE14D" opacity="{a}"/>\n'
        for r, a in ((37, 0.12), (30, 0.16), (23, 0.2), (16, 0.22))))


def arrow_down():
    return svg(18, 16, f'<path d="M2 2 H16 L9 14 Z" fill="#FFD23F" stroke="{OUT}" '
                       f'stroke-width="1.5" stroke-linejoin="round"/>\n'
                       f'<path d="M5 4 H12 L9 8 Z" fill="#FFF3B0" opacity="0.7"/>\n')


def burst(fill="#FFD23F", tip="#FF6F3C", n=10, size=76):
    c = size / 2
    pts = []
    for i in range(2 * n):
        r = c - 2 if i % 2 == 0 else c * 0.45
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}")
    return svg(size, size,
               f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{tip}" stroke-width="2" '
               f'stroke-linejoin="round"/>\n<circle cx="{c}" cy="{c}" r="{c * 0.3:.1f}" fill="#FFFFFF" opacity="0.8"/>\n')


def cloud(w, h, seed):
    rnd = random.Random(seed)
    puffs = []
    n = max(3, w // 18)
    # Every puff and its shade stay inside the view box, so no edge is cut straight.
    margin = h * 0.42 + 1
    for i in range(n):
        x = margin + i * (w - 2 * margin) / (n - 1)
        r = rnd.uniform(h * 0.28, h * 0.42)
        y = min(h * 0.58 - rnd.uniform(0, h * 0.12), h - 4.5 - r)
        puffs.append((x, max(y, r + 1), r))
    shade = "".join(f'<circle cx="{x:.1f}" cy="{y + 3:.1f}" r="{r:.1f}" fill="#C9D3EA"/>\n' for x, y, r in puffs)
    body = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#FFFFFF"/>\n' for x, y, r in puffs)
    return svg(w, h, f'<g opacity="0.85">{shade}{body}</g>\n')


def background(sky, sky2, field, field2, seed, parallel):
    """A stage's backdrop: sky with stars at the top, the field under the map's road."""
    rnd = random.Random(seed)
    # The margins' own scenery, drawn from another sequence so the middle stays the same.
    side = random.Random(seed + 1000)
    mx, my = BG_MX, BG_MY
    w = 270 + 2 * mx
    b = f'<rect x="{-mx}" y="{-my}" width="{w}" height="{BG_H + my}" fill="{sky}"/>\n'
    b += f'<rect x="{-mx}" y="70" width="{w}" height="90" fill="{sky2}"/>\n'
    stars = [(rnd.uniform(4, 266), rnd.uniform(4, 120), rnd.choice((0.8, 1.1, 1.5))) for _ in range(22)]
    stars += [(side.uniform(-mx + 4, 270 + mx - 4), side.uniform(-my + 4, -4), side.choice((0.8, 1.1, 1.5)))
              for _ in range(10)]
    for x in [side.uniform(-mx + 4, -4) for _ in range(4)] + [side.uniform(274, 270 + mx - 4) for _ in range(4)]:
        stars.append((x, side.uniform(4, 120), side.choice((0.8, 1.1, 1.5))))
    for x, y, r in stars:
        b += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#FFE14D" opacity="0.8"/>\n'
    moon = "#FFE14D" if not parallel else "#F28FB0"
    b += f'<circle cx="{rnd.uniform(150, 240):.0f}" cy="92" r="13" fill="{moon}" stroke="{OUT}" stroke-width="2"/>\n'
    hills = (f"M{-mx} {side.uniform(140, 150):.0f} Q{-mx / 2:.0f} {side.uniform(112, 132):.0f} 0 150 " + " ".join(
        f"Q{x + 22:.0f} {rnd.uniform(112, 132):.0f} {x + 45:.0f} {rnd.uniform(140, 150):.0f}"
        for x in range(0, 270, 45)) +
        f" Q{270 + mx / 2:.0f} {side.uniform(112, 132):.0f} {270 + mx} {side.uniform(140, 150):.0f}"
        f" L{270 + mx} {BG_H} L{-mx} {BG_H} Z")
    b += f'<path d="{hills}" fill="{field2}" stroke="{OUT}" stroke-width="2"/>\n'
    b += (f'<path d="M{-mx} 182 Q-30 177 0 172 Q135 150 270 172 Q300 177 {270 + mx} 182 '
          f'L{270 + mx} {BG_H} L{-mx} {BG_H} Z" fill="{field}" stroke="{OUT}" stroke-width="2"/>\n')
    tufts = [(rnd.uniform(10, 260), rnd.uniform(185, BG_H - 8)) for _ in range(16)]
    tufts += [(side.choice((side.uniform(-mx + 6, -6), side.uniform(276, 270 + mx - 6))), side.uniform(188, BG_H - 8))
              for _ in range(6)]
    for x, y in tufts:
        b += f'<path d="M{x:.0f} {y:.0f} l3 -7 l3 7" fill="none" stroke="{field2}" stroke-width="1.5"/>\n'
    return svg(w, BG_H + my, f'<g transform="translate({mx} {my})">\n{b}</g>\n')


def tiles(width, height, body, tile, margin=0):
    """The long map cut into tiles, so that drawing skips what lies outside each one; `margin`
    tiles more on each end."""
    return [(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} 0 {tile} {height}" '
             f'width="{tile}" height="{height}">\n{body}</svg>\n')
            for x in range(-margin * tile, width + margin * tile, tile)]


def strip(width, height, nodes, parallel, seed, reach=0):
    """The long map under the nodes: a road through them and things beside it (the SVG body);
    the road runs on straight `reach` units past both ends."""
    rnd = random.Random(seed)
    road, edge = (DIRT, "#B07A44") if not parallel else ("#B39DDB", "#7E57C2")
    main = [(x, y) for name, x, y in nodes if "Revenge" not in name]
    pts = [(0, main[0][1] + 8)] + main + [(width, main[-1][1])]
    d = f"M{pts[0][0]} {height / 2 - pts[0][1]:.0f} "
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        d += f"C{mx:.0f} {height / 2 - y0:.0f} {mx:.0f} {height / 2 - y1:.0f} {x1:.0f} {height / 2 - y1:.0f} "
    b = ""
    # Scenery first, below the road.
    for i in range(int(width / 70)):
        x = 35 + i * 70 + rnd.uniform(-15, 15)
        y = rnd.choice((rnd.uniform(62, 78), rnd.uniform(165, 188)))
        if parallel:
            b += (f'<path d="M{x:.0f} {y + 12:.0f} l6 -22 l6 22 Z" fill="#9D7BD8" stroke="{OUT}" stroke-width="1.5"/>\n'
                  f'<path d="M{x + 4:.0f} {y + 4:.0f} l2 -8" stroke="#E6DCF7" stroke-width="1.5"/>\n')
        elif rnd.random() < 0.6:
            b += (f'<rect x="{x - 2:.0f}" y="{y:.0f}" width="4" height="10" fill="#8D5A2B" stroke="{OUT}" stroke-width="1"/>\n'
                  f'<circle cx="{x:.0f}" cy="{y - 4:.0f}" r="9" fill="{FIELD[0]}" stroke="{OUT}" stroke-width="1.5"/>\n'
                  f'<circle cx="{x - 3:.0f}" cy="{y - 7:.0f}" r="3" fill="#7BDC6B"/>\n')
        else:
            b += f'<ellipse cx="{x:.0f}" cy="{y + 6:.0f}" rx="8" ry="5" fill="#9AA7B8" stroke="{OUT}" stroke-width="1.5"/>\n'
    # The runs past the ends are paths of their own with square ends at the map's edges, so
    # the map between the edges is drawn exactly as without them.
    ends = ""
    if reach:
        ends = (f"M{-reach} {height / 2 - pts[0][1]:.0f} L0 {height / 2 - pts[0][1]:.0f} "
                f"M{width} {height / 2 - pts[-1][1]:.0f} L{width + reach} {height / 2 - pts[-1][1]:.0f}")
    for w, colour in ((17, OUT), (14, edge), (10, road)):
        b += f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linecap="round"/>\n'
        if ends:
            b += f'<path d="{ends}" fill="none" stroke="{colour}" stroke-width="{w}"/>\n'
    for path in (d, ends) if ends else (d,):
        b += (f'<path d="{path}" fill="none" stroke="#FFFFFF" stroke-width="1.5" stroke-dasharray="6 9" '
              f'opacity="0.6"/>\n')
    # Side paths to the revenge nodes.
    for name, x, y in nodes:
        if "Revenge" in name:
            near = min(main, key=lambda p: abs(p[0] - x))
            sd = f"M{near[0]:.0f} {height / 2 - near[1]:.0f} Q{x:.0f} {height / 2 - near[1]:.0f} {x:.0f} {height / 2 - y:.0f}"
            b += f'<path d="{sd}" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>\n'
            b += f'<path d="{sd}" fill="none" stroke="#E63946" stroke-width="6" stroke-linecap="round"/>\n'
    return b


def gift(grey=False):
    box, ribbon = ("#E63946", "#FFD23F") if not grey else ("#B0B7C3", "#9E9E9E")
    return svg(44, 44,
               rrect(7, 18, 30, 22, 3, box, sw=2) + rrect(4, 12, 36, 9, 3, box, sw=2) +
               f'<rect x="19" y="12" width="6" height="28" fill="{ribbon}" stroke="{OUT}" stroke-width="1"/>\n'
               f'<path d="M22 12 C14 2 8 8 14 12 Z M22 12 C30 2 36 8 30 12 Z" fill="{ribbon}" stroke="{OUT}" stroke-width="1.5"/>\n'
               f'<rect x="9" y="14" width="8" height="2" rx="1" fill="#FFFFFF" opacity="0.5"/>\n')


def clock_badge():
    return svg(20, 20, f'<circle cx="10" cy="10" r="8.5" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.5"/>\n'
                       f'<path d="M10 5 V10 H14" fill="none" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>\n')


def stamina_icon():
    return svg(18, 18, f'<path d="M10 1 L3 10 H8 L7 17 L15 7 H10 Z" fill="#7BDC6B" stroke="{OUT}" '
                       f'stroke-width="1.5" stroke-linejoin="round"/>\n')


def arrow(right, fill):
    d = "M4 9 H24 V3 L38 14 L24 25 V19 H4 Z" if right else "M36 9 H16 V3 L2 14 L16 25 V19 H36 Z"
    return svg(40, 28, f'<path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n')


def tab_top():
    return svg(16, 10, f'<path d="M1 1 H15 L8 9 Z" fill="#FFD23F" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n')


def trophy():
    return svg(16, 16, f'<path d="M4 2 H12 V6 C12 9 10 10 8 10 C6 10 4 9 4 6 Z" fill="#FFC83D" stroke="{OUT}" stroke-width="1.2"/>\n'
                       f'<rect x="7" y="10" width="2" height="3" fill="#FFC83D" stroke="{OUT}" stroke-width="0.8"/>\n'
                       + rrect(4, 13, 8, 2.5, 1, "#FFC83D", sw=1))


def comma():
    return svg(5, 8, f'<path d="M2.5 1 C4.5 1 4.5 4 1.5 7" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>\n'
                     f'<path d="M2.5 1 C4.5 1 4.5 4 1.5 7" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round"/>\n')


def slash():
    return svg(10, 22, f'<path d="M8 3 L2 19" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>\n'
                       f'<path d="M8 3 L2 19" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round"/>\n')
