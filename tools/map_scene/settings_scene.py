"""The home scene's settings window, its list of per-language images (HomeTxtManager) and the
introduction of the parallel world, with their pictures, clip and strings. make_map_scene.py
puts them into the scene."""

import random

import map_art as art
import shell_scene as shell

SPR = "home/shell/"
OUT = art.OUT
LANGS = shell.LANGS
LANG_BUTTONS = ("Jp", "En", "Cn", "Kr", "Tw")
WINDOW_H = 290


# ----- the settings window

def language_buttons():
    """Five buttons, three over two, each with its selected look at the same place. A button's
    caption is the language's own name, in that language."""
    kids = []
    for i, (b, code) in enumerate(zip(LANG_BUTTONS, LANGS)):
        row, col = divmod(i, 3)
        x = (col - 1) * 72 if row == 0 else (col - 0.5) * 72
        pos = (x, -6 - 34 * row)
        caption = lambda: shell.text("caption", f"{code}:home_settings.language_name", (60, 14), (0, 1))
        kids.append(shell.button(f"Button{b}", SPR + "lang_button", (68, 30), pos, [caption()]))
        kids.append(shell.image(f"Button{b}On", SPR + "lang_button_on", (68, 30), pos, active=False,
                                children=[caption(), shell.image("check", SPR + "lang_check", (12, 12), (28, 10))]))
    return kids


def setting_window():
    h = WINDOW_H
    toggle = lambda name, y: {"name": name, "template": "widgets/on_off_toggle", "position": [60, y]}
    body = [shell.text("LabelBgm", "home_settings.bgm", (100, 18), (-52, 92)), toggle("ToggleBgm", 92),
            shell.text("LabelSe", "home_settings.se", (100, 18), (-52, 56)), toggle("ToggleSe", 56),
            shell.image("rule", SPR + "setting_rule", (200, 3), (0, 36)),
            shell.text("LabelLanguage", "home_settings.language", (150, 16), (0, 22))] + language_buttons() + [
            shell.image("rule2", SPR + "setting_rule", (200, 3), (0, -66)),
            shell.text("ReviewPlease", "home_shell.rate_body", (200, 15), (0, -82))]
    buttons = [shell.close_x((106, h / 2 - 8)),
               shell.text_button("ButtonReview", "ui/button_main", "home_shell.rate_button", (0, -114), (150, 38))]
    w = shell.window("WindowSetting", "WindowSettingController", h, "home_shell.settings", body, buttons)
    w["components"][-1]["HomeTxtManagerObj"] = "HomeTxtManager"
    # Drawn at its own height rather than stretched from the shorter windows' panel.
    w["children"][0]["components"][1]["sprite"] = SPR + "setting_panel"
    w["active"] = False
    return w


def add_setting_window(windows):
    """The settings window opens over the shared backdrop, under the windows that open over others."""
    kids = windows["children"]
    at = next(i for i, k in enumerate(kids) if k["name"] == "BlackAlphaSecond")
    kids.insert(at, setting_window())


# ----- the list of per-language images

# Field of HomeTxtManager -> the image it names. Fields whose text is a label (the seven-day
# windows, the mission rows) or whose window is not in this scene are not set.
HOME_TEXTS = {
    "windowQuit_Txt": "UiWindow/WindowQuit/body",
    "windowCongratulations_Txt": "UiWindow/WindowCongratulations/body",
    "windowCongratulations_ButtonReview_label": "UiWindow/WindowCongratulations/ButtonReview/caption",
    "windowCongratulations_ReviewPlease": "UiWindow/WindowCongratulations/body2",
    "windowRate_Thankyou": "UiWindow/WindowRateGame/ribbon/title",
    "windowRate_ReviewPlease": "UiWindow/WindowRateGame/body",
    "windowRate_ButtonReview_label": "UiWindow/WindowRateGame/ButtonReview/caption",
    "windowSetting_ReviewPlease": "UiWindow/WindowSetting/ReviewPlease",
    "windowSetting_ButtonReview_label": "UiWindow/WindowSetting/ButtonReview/caption",
    "windowError_Txt": "UiWindow/WindowError/body",
    "weaponDetail_ExplainTxt": "Canvas/WeaponUi/WeaponDetail/Explain",
    **{f"weaponDetail_WeaponName{i}": f"Canvas/WeaponUi/WeaponDetail/WeaponName/WeaponName{i}" for i in range(1, 14)},
    "weaponDetail_day7": "Canvas/WeaponUi/WeaponDetail/Day7/Txt",
    "Gym_window_txt_1": "UiWindow/WindowGym/Line1",
    "Gym_window_txt_2": "UiWindow/WindowGym/Line2",
    "Gym_window_txt_3": "UiWindow/WindowGym/Line3",
    "windowPowerup1_txt1": "UiWindow/WindowPowerup/ribbon/title",
    "windowPowerup1_txt2": "UiWindow/WindowPowerup/body",
    "windowPowerup2_txt1": "UiWindow/WindowPowerup2/ribbon/title",
    "windowPowerup2_txt2": "UiWindow/WindowPowerup2/body",
    "TutorialWeaponTxt": "UiHud/SafeArea/Fotter/FooterTutorial/TutorialWeapon/caption",
    "AdNotReadyYetStamina": "Canvas/MapUi/StageDetail/AdNotReadyYet/Txt",
    "Gym_AdNotReadyYet": "Canvas/GymUi/AdNotReadyYet/Txt",
    "TutorialGymTxt": "UiHud/SafeArea/Fotter/FooterTutorial/TutorialGym/caption",
    "windowDailyReward_adnotreadyyet": "UiWindow/WindowDailyReward/AdNotReadyYet/Txt",
}


def find(objects, path):
    """The object at `path` among the scene's own objects; None when the path is missing or runs
    into a template instance (whose objects live in the template)."""
    level, o = objects, None
    for name in path.split("/"):
        if o is not None and "template" in o:
            return None
        o = next((k for k in level if k.get("name") == name), None)
        if o is None:
            return None
        level = o.get("children", [])
    return o


def add_home_texts(scene):
    """Gives each listed text image of the scene's own objects its TxtController (those inside the
    screens' templates carry one already) and adds the list."""
    for path in HOME_TEXTS.values():
        o = find(scene["objects"], path)
        if o is None:
            continue
        comps = o["components"]
        if any(c["type"] == "TxtController" for c in comps):
            continue
        sprite = next(c["sprite"] for c in comps if c["type"] == "Image")
        assert sprite.startswith("text:"), path
        comps.append({"type": "TxtController", "key": sprite[len("text:"):]})
    manager = {"type": "HomeTxtManager"}
    manager.update(HOME_TEXTS)
    scene["objects"].append(shell.obj("HomeTxtManager", [manager]))


# ----- the introduction of the parallel world

UFO_FROM, UFO_AT = (150, 300), (0, 70)
BLASTS = (("BlastA", (-62, -70), 1.6, "SeBomb"), ("BlastB", (58, -30), 2.25, "SeBomb2"),
          ("BlastC", (0, 60), 2.9, "SeBomb3"))
END = 4.2
SKY_W, SKY_H = 290, 500


def sprite(name, address, order, pos=(0, 0), scale=None, active=True):
    o = shell.obj(name, [{"type": "SpriteRenderer", "sprite": address, "order": order}], active=active)
    o["position"] = [pos[0], pos[1], 0]
    if scale is not None:
        o["scale"] = [scale, scale, 1]
    return o


def first_parallel():
    """A world-space picture over the hidden map: the violet sky, the town, the UFO and its blasts."""
    kids = [sprite("Sky", SPR + "fp_sky", 30), sprite("Town", SPR + "fp_town", 31, (0, -170)),
            sprite("Ufo", SPR + "fp_ufo", 33, UFO_FROM, 0.3)]
    kids += [sprite(name, SPR + "fp_blast", 34, pos, 0) for name, pos, _, _ in BLASTS]
    kids.append(sprite("Flash", SPR + "fp_flash", 35))
    o = shell.obj("FirstParallelAnimationObj", [
        {"type": "Animator", "states": {"firstParallel": "home/shell/first_parallel"}},
        {"type": "FirstParallelAnimation"}], kids, active=False)
    o["position"] = [0, 0, 0]
    return o


def first_parallel_clip():
    ufo_path = [[0, *UFO_FROM], [0.3, *UFO_FROM], [1.0, 40, 130], [1.5, *UFO_AT], [END, UFO_AT[0], UFO_AT[1] - 6]]
    ufo_scale = [[0, 0.3, 0.3], [0.3, 0.3, 0.3], [1.5, 1.2, 1.2], [1.6, 1.3, 1.1], [1.7, 1.2, 1.2]]
    tracks = [
        {"path": "Ufo", "prop": "position", "keys": ufo_path},
        {"path": "Ufo", "prop": "scale", "keys": ufo_scale},
        {"path": "Ufo", "prop": "rotation", "keys": [[0, 0], [0.6, -14], [1.2, 8], [1.5, 0], [2.3, -4], [2.9, 4],
                                                      [END, 0]]},
        {"path": "Flash", "prop": "alpha", "keys": [[0, 0]] + sum(
            ([[t - 0.01, 0], [t, 0.75], [t + 0.25, 0]] for _, _, t, _ in BLASTS), [])},
    ]
    shake = [[0, 0, 0]]
    for name, pos, t, _ in BLASTS:
        tracks.append({"path": name, "prop": "scale", "keys": [[0, 0, 0], [t, 0, 0], [t + 0.15, 1.3, 1.3],
                                                              [t + 0.35, 1, 1], [t + 0.6, 0.8, 0.8], [t + 0.75, 0, 0]]})
        tracks.append({"path": name, "prop": "rotation", "keys": [[0, 0], [t, 0], [t + 0.75, 40]]})
        shake += [[t, 0, 0], [t + 0.05, 3.5, -2.5], [t + 0.12, -3, 2], [t + 0.2, 2.5, -1.5], [t + 0.3, 0, 0]]
    tracks.append({"path": "", "prop": "position", "keys": shake + [[END, 0, 0]]})
    events = [{"time": 0.3, "method": "SeUfo"}] + [{"time": t, "method": cue} for _, _, t, cue in BLASTS]
    events.append({"time": END, "method": "EndAnimation"})
    return {"length": END, "loop": False, "tracks": tracks, "events": events}


def clips():
    return {"first_parallel": first_parallel_clip()}


# ----- pictures

def sky():
    """A little larger than the screen, so the blasts' shake never shows its edges."""
    rnd = random.Random(31)
    w, h = SKY_W, SKY_H
    b = f'<rect x="0" y="0" width="{w}" height="{h}" fill="{art.VIOLET}"/>\n'
    b += f'<rect x="0" y="260" width="{w}" height="{h - 260}" fill="#6A4BA8"/>\n'
    b += f'<rect x="0" y="230" width="{w}" height="30" fill="#5E3C99"/>\n'
    for _ in range(44):
        x, y, r = rnd.uniform(4, w - 4), rnd.uniform(4, 240), rnd.choice((0.8, 1.1, 1.5))
        b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#FFFFFF" opacity="{rnd.uniform(0.4, 0.9):.2f}"/>\n'
    b += '<circle cx="222" cy="80" r="22" fill="#D6C6F2" stroke="#1B2340" stroke-width="1.5"/>\n'
    b += '<circle cx="215" cy="73" r="6" fill="#FFFFFF" opacity="0.5"/>\n'
    return art.svg(w, h, b)


def town():
    rnd = random.Random(32)
    b = ""
    x = 0
    while x < SKY_W:
        w = rnd.choice((22, 28, 34, 40))
        h = rnd.randint(50, 120)
        b += art.rrect(x, 150 - h, w, h + 2, 2, "#3B2266", sw=1.5)
        for wy in range(150 - h + 8, 140, 14):
            for wx in range(x + 5, x + w - 6, 9):
                if rnd.random() < 0.45:
                    b += f'<rect x="{wx}" y="{wy}" width="4" height="5" fill="#FFE14D" opacity="0.85"/>\n'
        x += w
    b += f'<rect x="0" y="128" width="{SKY_W}" height="22" fill="#2E1A52" stroke="{OUT}" stroke-width="1.5"/>\n'
    return art.svg(SKY_W, 150, b)


def big_ufo():
    lights = "".join(f'<circle cx="{x}" cy="40" r="3.2" fill="#FFE14D" stroke="{OUT}" stroke-width="1"/>\n'
                     for x in (16, 30, 45, 60, 74))
    return art.svg(90, 58,
                   '<path d="M26 28 C26 6 64 6 64 28 Z" fill="#BFE8F7" stroke="#1B2340" stroke-width="2"/>\n'
                   f'<circle cx="45" cy="20" r="8" fill="#7BDC6B" stroke="{OUT}" stroke-width="1.5"/>\n'
                   f'<circle cx="42" cy="18" r="1.6" fill="{OUT}"/><circle cx="48" cy="18" r="1.6" fill="{OUT}"/>\n'
                   '<path d="M32 14 Q36 9 40 12" stroke="#FFFFFF" stroke-width="2" fill="none" opacity="0.7"/>\n'
                   f'<ellipse cx="45" cy="36" rx="42" ry="13" fill="#9AA7B8" stroke="{OUT}" stroke-width="2"/>\n'
                   f'<ellipse cx="45" cy="40" rx="30" ry="6" fill="#6F7C8E"/>\n'
                   '<ellipse cx="34" cy="31" rx="16" ry="3" fill="#FFFFFF" opacity="0.55"/>\n' + lights)


def pictures():
    return {
        "setting_panel": art.panel(236, WINDOW_H, "#FFF6E6", "#FFFFFF", "#D9A066", r=10),
        "lang_button": art.panel(68, 30, "#4CC9F0", "#A6E6F8", "#2A8FB0", r=7),
        "lang_button_on": art.panel(68, 30, "#FF8C42", "#FFC08F", "#C45E1C", r=7),
        "lang_check": art.svg(12, 12, f'<circle cx="6" cy="6" r="5.2" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.2"/>\n'
                                      '<path d="M3.4 6.2 L5.3 8 L8.8 4" stroke="#3FAE4A" stroke-width="1.8" '
                                      'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'),
        "setting_rule": art.svg(200, 3, '<rect x="0" y="0.5" width="200" height="2" rx="1" fill="#D9A066" opacity="0.7"/>\n'),
        "fp_sky": sky(),
        "fp_town": town(),
        "fp_ufo": big_ufo(),
        "fp_blast": art.burst("#FFD23F", "#FF6F3C", 12, 110),
        "fp_flash": art.svg(SKY_W, SKY_H, f'<rect x="0" y="0" width="{SKY_W}" height="{SKY_H}" fill="#FFFFFF"/>\n'),
    }


TEXTS = {
    "bgm": ("BGM", "Music", "音乐", "배경음악", "音樂"),
    "se": ("効果音", "Sound effects", "音效", "효과음", "音效"),
    "language": ("言語 / Language", "Language", "语言 / Language", "언어 / Language", "語言 / Language"),
    "language_name": ("日本語", "English", "简体中文", "한국어", "繁體中文"),
}


def texts():
    """{language code: {key: text}} for assets/text/home_settings/."""
    return {lang: {f"home_settings.{k}": v[i] for k, v in TEXTS.items()} for i, lang in enumerate(LANGS)}
