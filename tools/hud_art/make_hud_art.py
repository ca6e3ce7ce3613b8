#!/usr/bin/env python3
"""Writes the match HUD's sprites (assets/sprites/match_ui/hud/*.svg).

Flat colours from the game's palette, one highlight and one shade per shape, a 1.5-unit dark
outline on UI and 2 units on actors. Run it again after changing a shape; the SVGs are committed.
"""
import os
import re
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "match_ui", "hud")
DIGITS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "widgets")
TILES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "match_ui",
                     "bat_select")
LOOKS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "match",
                     "looks.table")
INK = "#1B2340"


def bat_colours():
    """The game's one bat colour table (the batter's bat, the bat screen and the HUD share it)."""
    import json
    with open(LOOKS) as f:
        return json.load(f)["bats"]


def tile_bat(b):
    """A bat standing upright on a selection tile: the shade as its body, the wood inside."""
    return (f'  <path d="M9 37 L8.2 20 C7.4 12 7.5 6 11 2.5 C14.5 6 14.6 12 13.8 20 L13 37 Z" '
            f'fill="{b["shade"]}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>\n'
            f'  <path d="M10 34 L9.6 20 C9 13 9.2 7.5 11 4.5 C12.2 7.5 12.4 13 12 20 L11.6 34 Z" '
            f'fill="{b["wood"]}"/>\n'
            f'  <rect x="8" y="33.5" width="6" height="5" rx="1.5" fill="{b["grip"]}" '
            f'stroke="{INK}" stroke-width="1"/>\n'
            f'  <rect x="10.2" y="7" width="1.4" height="9" rx="0.7" fill="{b["light"]}"/>\n')


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">\n{body}</svg>\n')


def write(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def bar(w, h, fill, light, shade, r=6):
    return (f'  <rect x="0.75" y="0.75" width="{w - 1.5}" height="{h - 1.5}" rx="{r}" '
            f'fill="{shade}" stroke="{INK}" stroke-width="1.5"/>\n'
            f'  <rect x="0.75" y="0.75" width="{w - 1.5}" height="{(h - 1.5) * 0.68:.2f}" rx="{r}" '
            f'fill="{fill}"/>\n'
            f'  <rect x="{r}" y="3" width="{w - 2 * r}" height="{max(1.5, h * 0.14):.2f}" '
            f'rx="1" fill="{light}"/>\n')


def vbar(w, h, fill, light, shade, r=5):
    return (f'  <rect x="0.75" y="0.75" width="{w - 1.5}" height="{h - 1.5}" rx="{r}" '
            f'fill="{shade}" stroke="{INK}" stroke-width="1.5"/>\n'
            f'  <rect x="0.75" y="0.75" width="{(w - 1.5) * 0.68:.2f}" height="{h - 1.5}" rx="{r}" '
            f'fill="{fill}"/>\n'
            f'  <rect x="3" y="{r}" width="{max(1.5, w * 0.14):.2f}" height="{h - 2 * r}" '
            f'rx="1" fill="{light}"/>\n')


def track(w, h, r=6):
    return (f'  <rect x="0.75" y="0.75" width="{w - 1.5}" height="{h - 1.5}" rx="{r}" '
            f'fill="#141A33" stroke="{INK}" stroke-width="1.5"/>\n'
            f'  <rect x="2.5" y="{h - 5}" width="{w - 5}" height="2.5" rx="1.2" fill="#2B3770"/>\n')


def digit_paths(d):
    """The path data of a widget digit and its width, to compose the ball-limit marks."""
    with open(os.path.join(DIGITS, f"num_{d}.svg")) as f:
        text = f.read()
    width = float(re.search(r'viewBox="0 0 ([\d.]+)', text).group(1))
    return re.search(r' d="([^"]+)"', text).group(1), width


def stroked(d, dx, scale):
    t = f'translate({dx:.2f} 0) scale({scale})'
    return (f'  <path d="{d}" transform="{t}" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke="{INK}" stroke-width="6.2"/>\n'
            f'  <path d="{d}" transform="{t}" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke="#FFFFFF" stroke-width="3.2"/>\n')


def limit_mark(name, number, colour):
    """"/20" and the other ball limits, drawn like the digit images, the limit tinted."""
    s = 0.8
    body = stroked("M8 3 L3 19", 0, s)
    x = 9
    for ch in str(number):
        d, w = digit_paths(int(ch))
        body += stroked(d, x, s)
        x += w * s
    body = body.replace('stroke="#FFFFFF"', f'stroke="{colour}"', 2 * len(str(number)) + 2)
    body = body.replace(f'stroke="{colour}"', 'stroke="#FFFFFF"', 1)
    write(name, round(x + 2), 18, body)


def ufo(colour, hull="#9AA7B8", size=28):
    s = size / 64
    return (f'  <g transform="scale({s:.4f})">\n'
            f'  <ellipse cx="32" cy="17" rx="13" ry="12" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <circle cx="27.5" cy="14" r="2.8" fill="{INK}"/>\n'
            f'  <circle cx="36.5" cy="14" r="2.8" fill="{INK}"/>\n'
            f'  <ellipse cx="32" cy="28" rx="29" ry="10" fill="{hull}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <ellipse cx="32" cy="25" rx="21" ry="4" fill="#C3CCD8"/>\n'
            f'  <circle cx="15" cy="30" r="3" fill="#FFE14D"/>\n'
            f'  <circle cx="32" cy="33" r="3" fill="#FFE14D"/>\n'
            f'  <circle cx="49" cy="30" r="3" fill="#FFE14D"/>\n'
            f'  </g>\n')


def bat(colour, light, grip="#1B2340", flip=False, band=None):
    """A bat tilted up to the right (left for a left-handed batter), on a round badge."""
    t = ' transform="translate(26 0) scale(-1 1)"' if flip else ""
    band_shape = (f'    <path d="M14.5 14.5 L16.5 16.5" stroke="{band}" stroke-width="6.5" '
                  f'stroke-linecap="butt"/>\n' if band else "")
    return (f'  <circle cx="13" cy="13" r="12" fill="#22305E" stroke="{INK}" stroke-width="1.5"/>\n'
            f'  <g{t}>\n'
            f'    <path d="M6 20 L19 7" stroke="{INK}" stroke-width="8.5" stroke-linecap="round"/>\n'
            f'    <path d="M7.5 18.5 L19 7" stroke="{colour}" stroke-width="5.5" stroke-linecap="round"/>\n'
            f'    <path d="M12 13 L18 7" stroke="{light}" stroke-width="1.6" stroke-linecap="round"/>\n'
            f'{band_shape}'
            f'    <path d="M4.5 21.5 L8 18" stroke="{grip}" stroke-width="3.4" stroke-linecap="round"/>\n'
            f'  </g>\n')


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def main():
    os.makedirs(OUT, exist_ok=True)
    # Gauges.
    write("gauge_track", 200, 18, track(200, 18))
    write("gauge_fill_ufo", 200, 18, bar(200, 18, "#FF6F3C", "#FFB08A", "#C9482A"))
    write("gauge_fill_bat", 200, 18, bar(200, 18, "#7BDC6B", "#C5F2BC", "#3FAE4A"))
    write("sp_track", 18, 120, track(18, 120, 5).replace(f'y="{120 - 5}" width="13"', 'y="115" width="13"'))
    notch = (f'  <rect x="1.5" y="{120 - 120 * 0.66:.2f}" width="15" height="1.5" fill="#FFD23F"/>\n')
    write("sp_track_parallel", 18, 120, track(18, 120, 5) + notch)
    write("sp_fill", 18, 120, vbar(18, 120, "#FFD23F", "#FFF1B0", "#E0A800"))
    write("sp_full", 30, 132,
          f'  <rect x="2" y="2" width="26" height="128" rx="9" fill="none" stroke="#FF6F3C" stroke-width="4"/>\n'
          f'  <rect x="4.5" y="4.5" width="21" height="123" rx="7" fill="none" stroke="#FFF1B0" stroke-width="1.5"/>\n'
          f'  <polygon points="{star(15, 8, 7, 3)}" fill="#FFD23F" stroke="{INK}" stroke-width="1.5"/>\n')
    # Icons of the UFO gauge, one per stage: the alien colours by stage, the parallel world's
    # stages under a violet hull.
    aliens = ["#7BDC6B", "#5BC0EB", "#F28FB0"]
    for n in range(1, 14):
        hull = "#B9A3E3" if n > 11 else "#9AA7B8"
        write(f"icon_ufo_{n}", 28, 18, ufo(aliens[(n - 1) % 3], hull))
    # Bat icons and the selection tiles' bats, from the game's one bat colour table.
    for n, b in enumerate(bat_colours(), start=1):
        band = "#E63946" if n in (1, 12) else None
        write(f"icon_bat_{n}", 26, 26, bat(b["wood"], b["light"], b["grip"], band=band))
        if n in (1, 12):
            write(f"icon_bat_{n}_r", 26, 26, bat(b["wood"], b["light"], b["grip"], band=band))
            write(f"icon_bat_{n}_l", 26, 26,
                  bat(b["wood"], b["light"], b["grip"], flip=True, band=band))
        with open(os.path.join(TILES, f"bat_{n}.svg"), "w") as f:
            f.write(svg(22, 40, tile_bat(b)))
    # Advertisement marks: extra hit points (a heart) and extra attack (a fist of flame).
    write("icon_plus_hp", 16, 16,
          f'  <circle cx="8" cy="8" r="7.25" fill="#7BDC6B" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <path d="M8 12 L4.2 8.2 A2.2 2.2 0 0 1 8 5.6 A2.2 2.2 0 0 1 11.8 8.2 Z" fill="#E63946" stroke="{INK}" stroke-width="1"/>\n')
    write("icon_plus_atk", 16, 16,
          f'  <circle cx="8" cy="8" r="7.25" fill="#FF6F3C" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <polygon points="{star(8, 8.4, 5, 2.2, 4, -90)}" fill="#FFF1B0" stroke="{INK}" stroke-width="1"/>\n')
    # Pause button.
    write("button_pause", 36, 36,
          f'  <circle cx="18" cy="19" r="16.25" fill="#2E8AB8" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <circle cx="18" cy="17" r="16.25" fill="#4CC9F0" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="11.5" y="9.5" width="4.5" height="15" rx="1.5" fill="#FFFFFF" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="20" y="9.5" width="4.5" height="15" rx="1.5" fill="#FFFFFF" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="9" y="4.5" width="14" height="3" rx="1.5" fill="#B5ECFA"/>\n')
    # The play-ball banner's ribbon (its words are a text image on top).
    write("play_ball_ribbon", 230, 64,
          f'  <polygon points="2,14 26,14 18,32 26,50 2,50 12,32" fill="#C9482A" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <polygon points="228,14 204,14 212,32 204,50 228,50 218,32" fill="#C9482A" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="18" y="6" width="194" height="48" rx="10" fill="#B02A35" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="18" y="6" width="194" height="40" rx="10" fill="#E63946" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="30" y="11" width="170" height="5" rx="2.5" fill="#F5A3A9"/>\n'
          f'  <circle cx="30" cy="50" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <path d="M25 46 Q30 50 25 54 M35 46 Q30 50 35 54" fill="none" stroke="#E63946" stroke-width="1.2"/>\n')
    # Ball-limit marks.
    limit_mark("max_20", 20, "#FFFFFF")
    limit_mark("max_25", 25, "#FFD23F")
    limit_mark("max_40", 40, "#FFFFFF")
    limit_mark("max_48", 48, "#FFD23F")
    write("icon_ball", 16, 16,
          f'  <circle cx="8" cy="8" r="7" fill="#FFFFFF" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <path d="M4.2 3.6 Q7 8 4.2 12.4 M11.8 3.6 Q9 8 11.8 12.4" fill="none" stroke="#E63946" stroke-width="1.2"/>\n')
    # Judgement icons of the result strips.
    def badge(fill, shade, inner):
        return (f'  <circle cx="9" cy="9.8" r="8.25" fill="{shade}" stroke="{INK}" stroke-width="1.5"/>\n'
                f'  <circle cx="9" cy="8.8" r="8.25" fill="{fill}" stroke="{INK}" stroke-width="1.5"/>\n'
                + inner)
    write("icon_timing_p", 18, 19, badge("#FFD23F", "#E0A800",
          f'  <polygon points="{star(9, 9.2, 5.5, 2.4)}" fill="#FFFFFF" stroke="{INK}" stroke-width="1"/>\n'))
    write("icon_timing_s", 18, 19, badge("#FF6F3C", "#C9482A",
          f'  <polygon points="{star(9, 9, 6, 2.2, 8)}" fill="#FFF1B0" stroke="{INK}" stroke-width="1"/>\n'))
    write("icon_timing_g", 18, 19, badge("#4CC9F0", "#2E8AB8",
          f'  <circle cx="9" cy="8.8" r="3.6" fill="none" stroke="#FFFFFF" stroke-width="2.2"/>\n'))
    write("icon_timing_o", 18, 19, badge("#8BD17C", "#5DA84F",
          f'  <path d="M5.5 9 L8 11.5 L12.5 6.5" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>\n'))
    write("icon_timing_t", 18, 19, badge("#9E9E9E", "#6E6E6E",
          f'  <path d="M6 6 L12 12 M12 6 L6 12" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round"/>\n'))
    write("icon_timing_b", 18, 19, badge("#E63946", "#B02A35",
          f'  <path d="M5 13 L8.2 9.8 L7.6 8.4 L9.4 8.8 L13 5" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n'))
    write("icon_timing_c", 18, 19, badge("#3A4D8F", "#22305E",
          f'  <circle cx="9" cy="8.8" r="2.2" fill="#B9C3D9"/>\n'))
    # The result screen's win decoration: a burst behind the words.
    rays = "".join(
        f'  <polygon points="{star(90, 50, 48, 30, 12, -90 + 7.5)}" fill="#FFD23F" stroke="{INK}" stroke-width="1.5"/>\n'
        for _ in range(1))
    write("win_burst", 180, 100, rays +
          f'  <polygon points="{star(90, 50, 36, 26, 12)}" fill="#FF6F3C"/>\n'
          f'  <circle cx="90" cy="50" r="24" fill="#FFF1B0" stroke="{INK}" stroke-width="1.5"/>\n')
    # Result mission panel: the panel, a row plate and the Next button.
    write("mission_panel", 240, 260,
          f'  <rect x="0.75" y="0.75" width="238.5" height="258.5" rx="10" fill="#22305E" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="0.75" y="0.75" width="238.5" height="40" rx="10" fill="#3A4D8F" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="10" y="6" width="220" height="6" rx="3" fill="#5366AA"/>\n')
    write("mission_row", 210, 36,
          f'  <rect x="0.75" y="0.75" width="208.5" height="34.5" rx="8" fill="#2B3770" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="0.75" y="0.75" width="208.5" height="29" rx="8" fill="#3A4D8F"/>\n'
          f'  <rect x="8" y="4" width="150" height="3" rx="1.5" fill="#5366AA"/>\n')
    # Tutorial overlays: a light card with a pointer, and a finger for the tap.
    write("tutorial_card", 220, 70,
          f'  <rect x="0.75" y="0.75" width="218.5" height="68.5" rx="10" fill="#1B2340" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <rect x="2.5" y="2.5" width="215" height="62" rx="9" fill="#3A4D8F"/>\n'
          f'  <rect x="10" y="6" width="200" height="5" rx="2.5" fill="#5366AA"/>\n')
    write("tutorial_arrow", 24, 24,
          f'  <polygon points="12,22 2,8 8,8 8,2 16,2 16,8 22,8" fill="#FFD23F" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>\n')
    write("tutorial_tap", 40, 40,
          f'  <circle cx="20" cy="20" r="17" fill="none" stroke="#FFFFFF" stroke-width="3"/>\n'
          f'  <circle cx="20" cy="20" r="11" fill="#FFD23F" stroke="{INK}" stroke-width="1.5"/>\n'
          f'  <circle cx="17" cy="17" r="3" fill="#FFF1B0"/>\n')
    return 0


if __name__ == "__main__":
    sys.exit(main())
