"""SVG art of the bat screen and the gym (flat colours, one highlight and one shade, dark
outlines; see the project's art direction)."""

OUT = "#1B2340"

# Thirteen bats from the game's one bat colour table: barrel colour, highlight, shade, grip
# colour, decoration, barrel half-width.
def _bats():
    import json
    import os
    table = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "match",
                         "looks.table")
    with open(table) as f:
        rows = json.load(f)["bats"]
    return [(b["wood"], b["light"], b["shade"], b["grip"], b["decoration"], b["width"])
            for b in rows]


BATS = _bats()


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">\n{body}</svg>\n')


def bat(i):
    """Bat i (1..13), upright in a 56 x 72 box, tilted so the barrel leans right."""
    fill, hi, shade, grip, deco, r = BATS[i - 1]
    # Barrel from y 6 to 46, taper to the handle, knob at 66.
    barrel = (f'M{28 - r} 10 Q{28 - r} 4 28 4 Q{28 + r} 4 {28 + r} 10 L{28 + r} 40 '
              f'L31 54 L31 63 L25 63 L25 54 L{28 - r} 40 Z')
    parts = [f'<path d="{barrel}" fill="{fill}" stroke="{OUT}" stroke-width="2" '
             f'stroke-linejoin="round"/>',
             f'<path d="M{28 - r + 2} 11 Q{28 - r + 2} 7 {28 - r / 2} 6.5 L{28 - r / 2} 38 '
             f'L{28 - r + 2} 38 Z" fill="{hi}"/>',
             f'<path d="M{28 + r - 2.5} 10 L{28 + r - 1} 10 L{28 + r - 1} 40 L{28 + r - 2.5} 41 Z" '
             f'fill="{shade}"/>',
             f'<rect x="24.8" y="52" width="6.4" height="11" rx="1.5" fill="{grip}" '
             f'stroke="{OUT}" stroke-width="1.5"/>',
             f'<ellipse cx="28" cy="66" rx="6" ry="3" fill="{shade}" stroke="{OUT}" '
             f'stroke-width="2"/>']
    x0, x1 = 28 - r + 1, 28 + r - 1
    if deco == "ring":
        parts.append(f'<rect x="{x0}" y="30" width="{x1 - x0}" height="4" fill="{grip}"/>')
    elif deco == "stripes":
        for y in (14, 22, 30):
            parts.append(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="2.5" fill="{shade}"/>')
    elif deco == "joints":
        for y in (16, 28):
            parts.append(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="2" rx="1" '
                         f'fill="{shade}" stroke="{OUT}" stroke-width="0.8"/>')
    elif deco == "bolts":
        for y in (14, 24, 34):
            parts.append(f'<circle cx="28" cy="{y}" r="1.8" fill="{hi}" stroke="{OUT}" '
                         f'stroke-width="1"/>')
    elif deco == "shine":
        parts.append(f'<path d="M{x0 + 1} 30 L{x1} 16 L{x1} 21 L{x0 + 1} 35 Z" fill="#FFFFFF"/>')
    elif deco == "weave":
        for y in (12, 18, 24, 30, 36):
            parts.append(f'<path d="M{x0} {y} L28 {y + 3} L{x1} {y}" fill="none" '
                         f'stroke="{hi}" stroke-width="1.2"/>')
    elif deco == "flame":
        parts.append(f'<path d="M{x0} 38 Q{x0 + 2} 26 28 20 Q27 28 {x1} 30 Q{x1} 36 {x1} 38 Z" '
                     f'fill="#FFD23F"/>')
    elif deco == "tail":
        parts.append(f'<path d="M{x0} 36 L{x1} 14 L{x1} 22 L{x0} 40 Z" fill="#FFFFFF"/>')
        parts.append(f'<circle cx="{x1 - 2}" cy="14" r="2.5" fill="#FFE14D"/>')
    elif deco == "wave":
        parts.append(f'<path d="M{x0} 20 Q24 14 28 20 T{x1} 20 L{x1} 26 Q32 20 28 26 T{x0} 26 Z" '
                     f'fill="#5BC0EB"/>')
        parts.append(f'<path d="M{x0} 30 Q24 24 28 30 T{x1} 30 L{x1} 34 Q32 28 28 34 T{x0} 34 Z" '
                     f'fill="#F28FB0"/>')
    elif deco in ("stars", "galaxy"):
        for cx, cy in ((26, 14), (30, 24), (25.5, 32)):
            parts.append(star(cx, cy, 2.6, "#FFE14D" if deco == "galaxy" else "#FFFFFF"))
        if deco == "galaxy":
            parts.append(f'<ellipse cx="28" cy="20" rx="{r - 1.5}" ry="2" fill="none" '
                         f'stroke="#F28FB0" stroke-width="1.2"/>')
    return svg(56, 72, "\n".join("  " + p for p in parts) + "\n")


def star(cx, cy, r, fill, stroke=OUT, sw=0.8):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def panel(w, h, fill="#3A4D8F", hi="#5366AA", shade="#22305E", rx=10):
    return svg(w, h, f'  <rect x="0.75" y="0.75" width="{w - 1.5}" height="{h - 1.5}" rx="{rx}" '
               f'fill="{shade}" stroke="{OUT}" stroke-width="1.5"/>\n'
               f'  <rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="{rx - 1}" fill="{fill}"/>\n'
               f'  <rect x="{rx}" y="4.5" width="{w * 0.55:.1f}" height="3" rx="1.5" fill="{hi}"/>\n')


def sprites():
    """Returns {address: svg text} of every sprite the two screens use."""
    out = {}
    for i in range(1, 14):
        out[f"home/weapon/bat_{i}"] = bat(i)
    out["home/weapon/tile"] = panel(64, 84, "#3A4D8F", "#5366AA", "#22305E", 9)
    out["home/weapon/tile_light"] = svg(76, 96, (
        '  <rect x="2" y="2" width="72" height="92" rx="12" fill="#FFD23F" opacity="0.55"/>\n'
        '  <rect x="5" y="5" width="66" height="86" rx="10" fill="#FFE14D" opacity="0.6"/>\n'))
    out["home/weapon/arrow"] = svg(18, 12, (
        f'  <path d="M1 1 H17 L9 11 Z" fill="#FFD23F" stroke="{OUT}" stroke-width="1.5" '
        'stroke-linejoin="round"/>\n  <path d="M4 2.5 H12 L8 7 Z" fill="#FFE98A"/>\n'))
    out["home/weapon/lock_open"] = svg(40, 44, (
        f'  <path d="M11 20 V12 A9 9 0 0 1 29 12 V8" fill="none" stroke="{OUT}" stroke-width="6" '
        'stroke-linecap="round"/>\n'
        '  <path d="M11 20 V12 A9 9 0 0 1 29 12 V8" fill="none" stroke="#9AA7B8" stroke-width="3" '
        'stroke-linecap="round"/>\n'
        f'  <rect x="5" y="20" width="30" height="22" rx="4" fill="#E0A62A" stroke="{OUT}" '
        'stroke-width="2"/>\n  <rect x="7" y="22" width="26" height="6" rx="3" fill="#FFC83D"/>\n'
        f'  <circle cx="20" cy="31" r="3" fill="{OUT}"/>\n'))
    out["home/weapon/burst"] = svg(64, 64, "".join(
        "  " + star(32, 32, 30, "#FFE14D", "#FF8C42", 1.5) + "\n" for _ in [0]) +
        "  " + star(32, 32, 16, "#FFFFFF", "#FFD23F", 1) + "\n")
    out["home/weapon/up_arrow"] = svg(28, 34, (
        f'  <path d="M14 1.5 L26.5 15 H19 V32.5 H9 V15 H1.5 Z" fill="#8BD17C" stroke="{OUT}" '
        'stroke-width="2" stroke-linejoin="round"/>\n  <path d="M14 5 L21 13 H14 Z" fill="#C4EDB9"/>\n'))
    out["home/weapon/rainbow_burst"] = svg(64, 64, "".join(
        f'  <circle cx="32" cy="32" r="{r}" fill="none" stroke="{c}" stroke-width="4"/>\n'
        for r, c in ((28, "#E63946"), (23, "#FF8C42"), (18, "#FFE14D"), (13, "#8BD17C"),
                     (8, "#4CC9F0"))) + "  " + star(32, 32, 7, "#FFFFFF", OUT, 1) + "\n")
    out["home/weapon/detail_panel"] = panel(254, 276, "#3A4D8F", "#5366AA", "#22305E", 10)
    out["home/weapon/pip"] = svg(10, 14, (
        f'  <rect x="0.75" y="0.75" width="8.5" height="12.5" rx="2.5" fill="#FFC83D" '
        f'stroke="{OUT}" stroke-width="1.5"/>\n  <rect x="2.5" y="2.5" width="2.5" height="6" '
        'rx="1" fill="#FFE98A"/>\n'))
    out["home/weapon/pip_empty"] = svg(10, 14, (
        f'  <rect x="0.75" y="0.75" width="8.5" height="12.5" rx="2.5" fill="#22305E" '
        f'stroke="{OUT}" stroke-width="1.5"/>\n'))
    bands = "".join(f'  <rect x="{2 + k * 21.2:.1f}" y="2" width="21.2" height="10" fill="{c}"/>\n'
                    for k, c in enumerate(("#E63946", "#FF8C42", "#FFE14D", "#8BD17C", "#4CC9F0")))
    out["home/weapon/rainbow"] = svg(110, 14, bands + (
        f'  <rect x="0.75" y="0.75" width="108.5" height="12.5" rx="4" fill="none" '
        f'stroke="{OUT}" stroke-width="1.5"/>\n'))
    out["home/weapon/power2"] = svg(18, 18, "  " + star(9, 9, 8.2, "#FF6F3C", OUT, 1.5) + "\n  " +
                                    star(9, 9, 3.5, "#FFD23F", "#FFD23F", 0.1) + "\n")
    out["home/weapon/gauge_track"] = svg(110, 12, (
        f'  <rect x="0.75" y="0.75" width="108.5" height="10.5" rx="4" fill="#1B2340" '
        f'stroke="{OUT}" stroke-width="1.5"/>\n'))
    out["home/weapon/gauge_fill"] = svg(110, 12, (
        f'  <rect x="0.75" y="0.75" width="108.5" height="10.5" rx="4" fill="#FFFFFF" '
        f'stroke="{OUT}" stroke-width="1.5"/>\n  <rect x="3" y="2.5" width="104" height="3" rx="1.5" '
        'fill="#FFFFFF" opacity="0.6"/>\n'))
    out["home/weapon/dot"] = svg(5, 14, (
        f'  <circle cx="2.5" cy="11" r="1.9" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.2"/>\n'))
    out["home/weapon/notice"] = panel(180, 40, "#4B2E83", "#7A5BB8", "#2E1A57", 9)
    out["home/weapon/label"] = panel(40, 18, "#22305E", "#3A4D8F", "#1B2340", 6)
    # Gym.
    out["home/gym/floor"] = svg(270, 300, (
        '  <rect x="0" y="0" width="270" height="300" fill="#2E8A3A"/>\n' + "".join(
            f'  <rect x="0" y="{y}" width="270" height="6" fill="#3FAE4A"/>\n'
            for y in range(12, 300, 36))))
    out["home/gym/panel"] = panel(124, 136, "#3A4D8F", "#5366AA", "#22305E", 10)
    out["home/gym/icon_hp"] = svg(36, 34, (
        f'  <path d="M18 31 C5 22 2 15 2 10 A7.5 7.5 0 0 1 18 7 A7.5 7.5 0 0 1 34 10 C34 15 31 22 '
        f'18 31 Z" fill="#E63946" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
        '  <path d="M8 8 A4 4 0 0 1 14 7 L10 13 Z" fill="#FF8F98"/>\n'))
    out["home/gym/icon_atk"] = svg(36, 34, (
        f'  <rect x="3" y="12" width="30" height="18" rx="7" fill="#F5C99B" stroke="{OUT}" '
        'stroke-width="2"/>\n' + "".join(
            f'  <rect x="{x}" y="5" width="7" height="12" rx="3.5" fill="#F5C99B" stroke="{OUT}" '
            'stroke-width="2"/>\n' for x in (6, 13, 20, 27)) +
        '  <path d="M6 24 H28" stroke="#D9A066" stroke-width="2"/>\n'))
    out["home/gym/icon_time"] = svg(36, 36, (
        f'  <circle cx="18" cy="19" r="15" fill="#FFFFFF" stroke="{OUT}" stroke-width="2"/>\n'
        '  <circle cx="18" cy="19" r="12" fill="#E8F7E4"/>\n'
        f'  <path d="M18 19 V10 M18 19 L24 23" stroke="{OUT}" stroke-width="2.5" '
        'stroke-linecap="round"/>\n'
        f'  <rect x="14" y="1" width="8" height="4" rx="1.5" fill="#7BDC6B" stroke="{OUT}" '
        'stroke-width="1.5"/>\n'))
    out["home/gym/icon_gym"] = svg(36, 34, (
        f'  <rect x="2" y="11" width="6" height="12" rx="2" fill="#9AA7B8" stroke="{OUT}" '
        'stroke-width="1.5"/>\n'
        f'  <rect x="28" y="11" width="6" height="12" rx="2" fill="#9AA7B8" stroke="{OUT}" '
        'stroke-width="1.5"/>\n'
        f'  <rect x="7" y="7" width="5" height="20" rx="2" fill="#4CC9F0" stroke="{OUT}" '
        'stroke-width="1.5"/>\n'
        f'  <rect x="24" y="7" width="5" height="20" rx="2" fill="#4CC9F0" stroke="{OUT}" '
        'stroke-width="1.5"/>\n'
        f'  <rect x="12" y="15" width="12" height="4" fill="#C9D2DE" stroke="{OUT}" '
        'stroke-width="1.2"/>\n'))
    out["home/gym/sweat"] = svg(16, 20, (
        f'  <path d="M8 1.5 C11 7 14.5 10 14.5 13.5 A6.5 6.5 0 0 1 1.5 13.5 C1.5 10 5 7 8 1.5 Z" '
        f'fill="#5BC0EB" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
        '  <path d="M5 12 A3 3 0 0 0 7 16" fill="none" stroke="#BDEBFA" stroke-width="1.6" '
        'stroke-linecap="round"/>\n'))
    out["home/gym/plus"] = svg(8, 14, (
        f'  <path d="M4 3 V11 M0.8 7 H7.2" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
        '  <path d="M4 3 V11 M0.8 7 H7.2" stroke="#FFFFFF" stroke-width="1.8" '
        'stroke-linecap="round"/>\n'))
    out["home/gym/percent"] = svg(10, 14, (
        f'  <path d="M2 12 L8 2" stroke="{OUT}" stroke-width="3.6" stroke-linecap="round"/>\n'
        '  <path d="M2 12 L8 2" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round"/>\n'
        f'  <circle cx="2.5" cy="3" r="1.8" fill="#FFFFFF" stroke="{OUT}" stroke-width="1"/>\n'
        f'  <circle cx="7.5" cy="11" r="1.8" fill="#FFFFFF" stroke="{OUT}" stroke-width="1"/>\n'))
    out["home/gym/help"] = svg(30, 30, (
        f'  <circle cx="15" cy="15" r="14" fill="#2A93B8" stroke="{OUT}" stroke-width="1.5"/>\n'
        '  <circle cx="15" cy="13.5" r="12" fill="#4CC9F0"/>\n'
        f'  <path d="M10.5 11 A4.5 4.5 0 1 1 16 15.5 V18" fill="none" stroke="{OUT}" '
        'stroke-width="5" stroke-linecap="round"/>\n'
        '  <path d="M10.5 11 A4.5 4.5 0 1 1 16 15.5 V18" fill="none" stroke="#FFFFFF" '
        'stroke-width="2.6" stroke-linecap="round"/>\n'
        f'  <circle cx="16" cy="23" r="2.2" fill="#FFFFFF" stroke="{OUT}" stroke-width="1"/>\n'))
    out["home/gym/bubble"] = svg(140, 32, (
        f'  <rect x="0.75" y="0.75" width="138.5" height="30.5" rx="10" fill="#D8DFEE" '
        f'stroke="{OUT}" stroke-width="1.5"/>\n'
        '  <rect x="3" y="3" width="134" height="22" rx="8" fill="#FFFFFF"/>\n'))
    out["home/gym/splash"] = svg(96, 60, "".join(
        f'  <path d="M{x} {y} c2 4 4.5 6 4.5 8.5 a4.5 4.5 0 0 1 -9 0 c0 -2.5 2.5 -4.5 4.5 -8.5 z" '
        f'fill="#5BC0EB" stroke="{OUT}" stroke-width="1.2"/>\n'
        for x, y in ((12, 20), (28, 6), (48, 2), (68, 6), (84, 20), (20, 38), (76, 38))) +
        "  " + star(48, 34, 12, "#FFE14D", "#FF8C42", 1.2) + "\n")
    out["home/gym/gym_burst"] = svg(120, 120, "  " + star(60, 60, 56, "#4CC9F0", OUT, 2) +
                                    "\n  " + star(60, 60, 34, "#FFE14D", "#FF8C42", 1.5) + "\n")
    out["home/gym/window"] = panel(230, 220, "#3A4D8F", "#5366AA", "#22305E", 10)
    return out
