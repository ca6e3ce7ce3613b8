#!/usr/bin/env python3
"""Writes the home scene, its pictures, clips and the shell's strings from one description of its
layout: the map screen here, the home shell (HUD, windows, fixed views) in shell_scene.py.

Run from the repository root; the scene and clips come out in the content layout (the built
formatter lays them out):
    python3 tools/map_scene/make_map_scene.py
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import content_layout  # noqa: E402
import map_art as art  # noqa: E402
import settings_scene as settings  # noqa: E402
import shell_scene as shell  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
A = os.path.join(ROOT, "assets")
SPR = "home/map/"

MAP_W, MAP_H = 1900, 200
TILE = 190
VIEW = 270


# The map's content is one screen plus MAP_W - VIEW wide, so a view position brings the same
# place to the middle at any width; what a wider screen shows past the ends is END_TILES more
# tiles of map.
END_TILES = 1


def at(t):
    """Content x that a view position brings to the middle of the reference screen."""
    return round(t * (MAP_W - VIEW) + VIEW / 2)


NORMAL_NODES = [  # name, view position, y, pad, label key, number
    ("stage1", 0, -30, "pad", "stage", "1"),
    ("stage2", 0.046, 18, "pad", "stage", "2"),
    ("stage3", 0.112, -28, "pad", "stage", "3"),
    ("stageRevenge1", 0.186, 42, "pad_revenge", "revenge", "1"),
    ("stage4", 0.257, -18, "pad", "stage", "4"),
    ("stage5", 0.325, 20, "pad", "stage", "5"),
    ("stage6", 0.392, -30, "pad", "stage", "6"),
    ("stageRevenge2", 0.464, 42, "pad_revenge", "revenge", "2"),
    ("stage7", 0.536, -20, "pad", "stage", "7"),
    ("stage8", 0.604, 16, "pad", "stage", "8"),
    ("stage9", 0.67, -30, "pad", "stage", "9"),
    ("stageRevenge3", 0.744, 42, "pad_revenge", "revenge", "3"),
    ("stage10", 0.815, -14, "pad", "stage", "10"),
    ("stageChallenge", 0.904, 14, "pad_challenge", "challenge", ""),
    ("stageParallel", 1, -20, "pad_gate", "gate", ""),
]
PARALLEL_POS = [0, 0.0843, 0.1726, 0.2591, 0.3461, 0.4327, 0.5212, 0.6082, 0.6956, 0.7827, 0.8692]
PARALLEL_NODES = [("stageParallel", PARALLEL_POS[0], -18, "pad_back", "back", "")] + [
    (f"stage{i}", PARALLEL_POS[i], (-26 if i % 2 else 18), "pad_parallel", "stage", str(i))
    for i in range(1, 11)]

ALIENS = ["#7BDC6B", "#5BC0EB", "#F28FB0"]


# ----- scene building blocks

# The scene's building blocks are the shell's, so both halves lay out objects alike.
rt = shell.rt
obj = shell.obj


def image(name, sprite, size, pos=(0, 0), active=True, raycast=False, extra=(), children=(), **kw):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    c.update(kw)
    return obj(name, [rt(size, pos)] + [c] + list(extra), children, active)


def text_image(name, key, size, pos=(0, 0), active=True):
    return image(name, "text:" + key, size, pos, active, preserveAspect=True)


def label(name, text, size, pos=(0, 0), font=14, color="#FFFFFF"):
    return obj(name, [rt(size, pos), {"type": "Text", "text": text, "fontSize": font, "align": "center",
                                      "valign": "middle", "outline": True, "color": color,
                                      "raycastTarget": False}])


def digit(name, pos, scale=1.0, active=True):
    o = image(name, "widgets/num_0", (16 * scale, 22 * scale), pos, active,
              extra=[{"type": "NumberController", "NumWidth": 16 * scale, "Num1Width": 11 * scale,
                      "NumHeight": 22 * scale}])
    return o


def template(path, name, pos=None):
    with open(os.path.join(A, "scenes", "templates", path + ".json")) as f:
        t = json.load(f)
    t["name"] = name
    if pos is not None:
        for c in t["components"]:
            if c["type"] == "RectTransform":
                c["anchoredPosition"] = list(pos)
    return t


def button(name, sprite, size, pos, children=(), active=True, interactable=True):
    return image(name, sprite, size, pos, active, raycast=True,
                 extra=[{"type": "Button", "interactable": interactable}], children=children)


# ----- the map

def node(name, t, y, padname, labelkey, number, alien):
    ufo_sprite = SPR + "map_ufo_" + str(alien)
    kids = [
        image("selectedLight", SPR + "selected_light", (76, 76), (0, 6), active=False),
        image("pad", SPR + "node_" + padname, (56, 36), (0, 0)),
        image("ufo", ufo_sprite, (34, 22), (0, 30)),
        obj("stageLabel", [rt((54, 16), (0, -25)), {"type": "Image", "sprite": SPR + "label_off",
                                                     "raycastTarget": False},
                           {"type": "OnOffChange", "OnImage": SPR + "label_on", "OffImage": SPR + "label_off"}],
            [text_image("caption", "home_map.node_" + labelkey, (50, 13))]),
        obj("stageNum", [rt((22, 22), (20, -6)), {"type": "Image", "sprite": SPR + "badge_off",
                                                   "raycastTarget": False},
                         {"type": "OnOffChange", "OnImage": SPR + "badge_on", "OffImage": SPR + "badge_off"}],
            [label("number", number, (22, 22), (0, 0), font=11, color="#FFFFFF")] if number else []),
        image("disableSheet", SPR + "node_cover", (56, 36), (0, 0), active=False),
        image("iconLock", SPR + "icon_lock", (18, 22), (0, 4), active=False),
        image("selectedArrow", SPR + "selected_arrow", (18, 16), (0, 50), active=False),
        image("openAnimation", SPR + "open_burst", (76, 76), (0, 4), active=False,
              extra=[{"type": "Animator", "states": {"open": "home/map/node_open",
                                                     "idle": "home/map/node_open_idle"},
                      "default": "idle"},
                     {"type": "SimpleAnimation"}]),
    ]
    if not number:
        kids[4] = obj("stageNum", [rt((22, 22), (20, -6)), {"type": "Image", "sprite": SPR + "badge_star_off",
                                                             "raycastTarget": False},
                                   {"type": "OnOffChange", "OnImage": SPR + "badge_star_on",
                                    "OffImage": SPR + "badge_star_off"}])
    return obj(name, [rt((66, 86), (at(t) - MAP_W / 2, y + 6)), {"type": "MapStageController"}], kids)


def scroll(name, component, nodes, strip_sprite, active=True):
    road = [obj(f"Road{i + 1}", [rt((TILE, MAP_H), (i * TILE - MAP_W / 2, 0), pivot=(0, 0.5)),
                                 {"type": "Image", "sprite": f"{strip_sprite}_{i + 1}", "raycastTarget": False}])
            for i in range(-END_TILES, MAP_W // TILE + END_TILES)]
    content = obj("Content", [rt((MAP_W - VIEW, MAP_H), (0, 0), pivot=(0, 0.5), amin=(0, 0.5), amax=(1, 0.5))],
                  road + [node(n, t, y, p, k, num, i % 3) for i, (n, t, y, p, k, num) in enumerate(nodes)])
    # As wide as the screen: a tablet shows more of the map.
    return obj(name, [rt((VIEW - 270, MAP_H), (0, 60), amin=(0, 0.5), amax=(1, 0.5)),
                      {"type": "ScrollView", "content": f"Canvas/MapUi/{name}/Content", "clip": True, "elastic": True},
                      {"type": component}], [content], active)


# The title row: the stage's title, and on its right the daily gift with its countdown, both above
# the reach of the map's nodes, so no node ever scrolls under them.
TITLE_Y = 180
TITLE_W, TITLE_X = 194, -18
TITLE_TEXT = (TITLE_W - 34, 22)


def stage_title():
    bg = (TITLE_W, 44)
    kids = [image("titleChallengeBg", SPR + "title_bg_challenge", bg, (0, 0), active=False),
            image("titleParallelBg", SPR + "title_bg_parallel", bg, (0, 0), active=False)]
    for i in range(1, 4):
        kids.append(image(f"titleRevenge{i}Bg", SPR + "title_bg_revenge", bg, (0, 0), active=False))
    kids.append(image("plate", SPR + "title_plate", (TITLE_W - 20, 32), (0, 0)))
    for i in range(1, 11):
        kids.append(text_image(f"title{i}", f"home_map.title_{i}", TITLE_TEXT, active=False))
    kids.append(text_image("titleChallenge", "home_map.title_challenge", TITLE_TEXT, active=False))
    kids.append(text_image("titleParallel", "home_map.title_parallel", TITLE_TEXT, active=False))
    for i in range(1, 11):
        kids.append(text_image(f"title{i}p", f"home_map.title_{i}p", TITLE_TEXT, active=False))
    for i in range(1, 4):
        kids.append(text_image(f"titleRevenge{i}", f"home_map.title_revenge_{i}", TITLE_TEXT, active=False))
    return obj("StageTitle", [rt(bg, (TITLE_X, TITLE_Y)), {"type": "StageTitleController"}], kids)


# The detail panel sits between the map and the footer: its top keeps to the map, its bottom to
# the footer and its sides to the screen's, so a taller or wider screen makes it larger.
DETAIL_H, DETAIL_Y = 160, -104
DETAIL_TOP, DETAIL_BOTTOM, DETAIL_SIDE = DETAIL_Y + DETAIL_H / 2, 56, 4


def detail_rect():
    """The panel's rect: 262 x 160 at DETAIL_Y on the reference screen."""
    return rt((-2 * DETAIL_SIDE, DETAIL_TOP - DETAIL_BOTTOM), (0, (DETAIL_TOP + DETAIL_BOTTOM) / 2),
              amin=(0, 0), amax=(1, 0.5))


def keep_to(edge, objects):
    """Anchors the panel's children to its top (1) or bottom (0) edge where they are now."""
    for o in objects:
        r = next(c for c in o["components"] if c["type"] == "RectTransform")
        r["anchorMin"][1] = r["anchorMax"][1] = edge
        r["anchoredPosition"][1] -= (edge - 0.5) * DETAIL_H
    return objects
TAB_X = [-96, -32, 32, 96]
TAB_Y = 54
CAPTIONS = {"Easy": "easy", "Normal": "normal", "Hard": "hard", "Ex": "ex", "Hell": "hell",
            "Heaven": "heaven"}


def tabs():
    out = []
    place = {"Easy": 0, "Normal": 1, "Hard": 2, "Ex": 3, "Hell": 2, "Heaven": 3}
    for cap, key in CAPTIONS.items():
        x = TAB_X[place[cap]]
        out.append(button("Button" + cap, SPR + "tab", (60, 28), (x, TAB_Y),
                          [text_image("caption", "home_map.tab_" + key, (52, 16))], active=False))
        if cap != "Easy":
            out.append(image(f"Button{cap}Disable", SPR + "tab_locked", (60, 28), (x, TAB_Y), active=False,
                             children=[text_image("caption", "home_map.tab_" + key, (44, 14), (-4, 0)),
                                       image("lock", SPR + "icon_lock", (10, 12), (22, 5))]))
        out.append(image("Frame" + cap, SPR + "tab_selected", (62, 32), (x, TAB_Y + 2), active=False,
                         children=[text_image("caption", "home_map.tab_" + key, (54, 17))]))
    for i, pos in enumerate(["Easy", "Normal", "Hard", "Ex"]):
        out.append(image("FrameTop" + pos, SPR + "tab_top", (16, 10), (TAB_X[i], TAB_Y + 24), active=False))
    return out


def stars(names, xs, y):
    return [template("widgets/mission_star", n, (x, y)) for n, x in zip(names, xs)]


def mission_panels():
    four = lambda name: obj(name, [rt((240, 60), (0, 10)), {"type": "CanvasGroup"},
                                   {"type": "MissionStageController"}],
                            [text_image("caption", "home_map.missions", (120, 14), (0, 22))] +
                            stars(["Mission1", "Mission2", "Mission3", "Mission4"], [-66, -22, 22, 66], -6),
                            active=False)
    revenge3 = obj("MissionStageRevenge3", [rt((240, 60), (0, 10)), {"type": "CanvasGroup"},
                                            {"type": "MissionStageRevenge3"}],
                   [text_image("caption", "home_map.missions", (120, 14), (0, 22))] +
                   stars(["Mission1", "Mission2"], [-22, 22], -6), active=False)
    score_digits = []
    # Units on the right; a comma before each group of three.
    x = 44
    for n in ["HighScoreNum1", "HighScoreNum10", "HighScoreNum100", "HighScoreNumComma1t",
              "HighScoreNum1t", "HighScoreNum10t", "HighScoreNum100t", "HighScoreNumComma1m",
              "HighScoreNum1m", "HighScoreNum10m", "HighScoreNum100m"]:
        if "Comma" in n:
            x += 2
            score_digits.append(image(n, SPR + "comma", (5, 8), (x, -6), active=False))
            x -= 7
        else:
            score_digits.append(digit(n, (x, 0), 0.7))
            x -= 11
    challenge = obj("MissionRevenge", [rt((240, 60), (0, 10)), {"type": "CanvasGroup"},
                                       {"type": "MissionRevengeController"}],
                    [text_image("HighScoreLabel", "home_map.best_score", (54, 16), (-92, 16)),
                     image("HighScore", SPR + "score_box", (116, 24), (-8, 16), children=score_digits),
                     button("ButtonRanking", SPR + "button_ranking", (60, 26), (86, 16),
                            [image("icon", SPR + "trophy", (14, 14), (-18, 0)),
                             text_image("caption", "home_map.ranking", (36, 14), (7, 0))])] +
                    stars(["MissionRevenge1", "MissionRevenge2"], [-22, 22], -16), active=False)
    return [four("MissionStage"), challenge, four("MissionStageParallel"), revenge3]


def play_look(name, sprite, interactive):
    kids = [text_image("caption", "home_map.play", (70, 20), (-22, 1)),
            image("icon", SPR + "icon_stamina", (16, 16), (28, 1)),
            image("numStamina", "widgets/num_1", (12, 17), (44, 1),
                  extra=[{"type": "StaminaCostController",
                          "Num": [f"widgets/num_{d}" for d in range(1, 9)]}])]
    extra = [{"type": "ButtonPlayBallController"}]
    if interactive:
        return image(name, sprite, (150, 46), (0, -48), raycast=True,
                     extra=[{"type": "Button"}] + extra, children=kids)
    return image(name, sprite, (150, 46), (0, -48), raycast=True, extra=extra, children=kids, active=False)


def fukidashi():
    # Above the panel's right corner, clear of the mission stars, of Play and of the stage label.
    t = template("widgets/fukidashi", "FukidashiAd", (78, 100))
    t["scale"] = [0.8, 0.8, 1]
    return t


# The detail panel's art (262 x 200): its pale top band, inset by the corner radius.
PANEL_W, PANEL_ART_H, PANEL_R, BAND_TOP, BAND_H = 262, 200, 10, 3, 48


def band_ends():
    """The panel's art stretches with a wider screen, and its band's inset with it; these pieces
    carry the band on to the reference inset (at the reference width they are not drawn)."""
    y = (1 - (BAND_TOP + BAND_H) / PANEL_ART_H, 1 - BAND_TOP / PANEL_ART_H)
    inner = (PANEL_R - 0.01) / PANEL_W  # a hair short, so the reference's pieces are empty
    look = {"type": "Image", "sprite": SPR + "detail_band", "raycastTarget": False}
    return [obj("bandLeft", [rt((-PANEL_R, 0), (PANEL_R / 2, 0), amin=(0, y[0]), amax=(inner, y[1])), look]),
            obj("bandRight", [rt((-PANEL_R, 0), (-PANEL_R / 2, 0), amin=(1 - inner, y[0]), amax=(1, y[1])),
                              dict(look)])]


def stage_detail():
    kids = [obj("panel", [rt((0, 0), amin=(0, 0), amax=(1, 1)), {"type": "Image", "sprite": SPR + "detail_panel", "raycastTarget": False}])] + band_ends() + keep_to(1, tabs()) + \
        mission_panels() + keep_to(0, [
            play_look("ButtonPlayBall", SPR + "button_play", True),
            play_look("ButtonPlayBallDisable", SPR + "button_play_disabled", False)]) + [
        fukidashi(),
        template("widgets/ad_not_ready_yet", "AdNotReadyYet", (0, -10)),
    ]
    return obj("StageDetail", [detail_rect(), {"type": "CanvasGroup"},
                               {"type": "StageDetailController"}], kids)


def gate_panel():
    kids = [obj("panel", [rt((0, 0), amin=(0, 0), amax=(1, 1)), {"type": "Image", "sprite": SPR + "gate_panel", "raycastTarget": False}])] + keep_to(1, [
            image("picture", SPR + "gate_picture", (240, 52), (0, 40)),
            image("ArrowGo", SPR + "arrow_go", (40, 28), (0, 40), active=False),
            image("ArrowBack", SPR + "arrow_back", (40, 28), (0, 40), active=False)]) + [
            image("VeryHardMode", SPR + "very_hard", (130, 26), (0, 6), active=False,
                  children=[text_image("caption", "home_map.very_hard", (120, 16))])] + keep_to(0, [
            button("ButtonGo", SPR + "button_gate", (190, 46), (0, -44),
                   [text_image("caption", "home_map.go_parallel", (176, 20))], active=False),
            button("ButtonBack", SPR + "button_gate_back", (190, 46), (0, -44),
                   [text_image("caption", "home_map.back_normal", (176, 20))], active=False)])
    return obj("StageDetailParallel", [detail_rect(), {"type": "CanvasGroup"},
                                       {"type": "StageDetailParallel"}], kids, active=False)


DAILY_POS = (106, TITLE_Y)
DAILY_SIZE = (40, 40)


def wait_countdown():
    # Over the plate's lower edge, still above the nodes' reach.
    t = template("widgets/next_rest_time", "NextRestTime", (0, -19))
    t["scale"] = [0.45, 0.45, 1]
    t["children"].insert(0, image("plate", SPR + "count_plate", (112, 30), (0, 0)))
    return t


def daily_buttons():
    reward = button("ButtonDailyReward", SPR + "daily_plate", DAILY_SIZE, DAILY_POS,
                    [image("PresentAnime", SPR + "gift", (34, 34), (0, 2),
                           extra=[{"type": "Animator", "states": {"Present": "home/map/present"},
                                   "default": "Present"}, {"type": "SimpleAnimation"}])], active=False)
    wait = button("ButtonDailyRewardWait", SPR + "daily_plate", DAILY_SIZE, DAILY_POS,
                  [image("gift", SPR + "gift_wait", (32, 32), (0, 4)),
                   image("clock", SPR + "clock", (16, 16), (14, 13)), wait_countdown()], active=False)
    return [reward, wait]


def header_parts():
    gauge_kids = [obj("Fill", [rt((0, 0), amin=(0, 0), amax=(1, 1), pivot=(0, 0.5)),
                               {"type": "Image", "sprite": SPR + "gauge_fill", "raycastTarget": False}]),
                  image("icon", SPR + "icon_stamina", (18, 18), (-52, 0)),
                  digit("NumStamina1000", (-14, 0), 0.6), digit("NumStamina100", (-5, 0), 0.6),
                  digit("NumStamina10", (4, 0), 0.6), digit("NumStamina1", (13, 0), 0.6),
                  image("slash", SPR + "slash", (6, 13), (21, 0)),
                  digit("NumStaminaMax10", (28, 0), 0.6), digit("NumStaminaMax1", (37, 0), 0.6),
                  image("StaminaGetAnimation", SPR + "stamina_get", (30, 30), (-52, 0), active=False,
                        extra=[{"type": "Animator", "states": {"staminaGet": "home/map/stamina_get"}},
                               {"type": "SimpleAnimation"}])]
    gauge = obj("StaminaGauge", [rt((100, 18), (30, 0)),
                                 {"type": "Image", "sprite": SPR + "gauge_back", "raycastTarget": False},
                                 {"type": "Slider", "min": 0, "max": 10, "value": 0, "interactable": False,
                                  "fill": "UiHud/SafeArea/Header/StaminaGauge/Fill"},
                                 {"type": "StaminaGaugeController"}], gauge_kids)
    count = obj("StaminaCount", [rt((40, 18), (108, 0)), {"type": "StaminaCountController"}],
                [image("plate", SPR + "count_plate", (42, 18), (0, 0)),
                 digit("NumStaminaCountMinute", (-10, 0), 0.55),
                 image("colon", "widgets/num_colon", (5, 12), (-4, 0)),
                 digit("NumStaminaCountSecond10", (2, 0), 0.55),
                 digit("NumStaminaCountSecond1", (10, 0), 0.55)])
    return gauge, count


def scene():
    clouds = []
    for i, (x, y, ty, w) in enumerate([(-60, 120, 1, 64), (90, 150, 2, 84), (10, 135, 3, 110), (150, 110, 2, 70)]):
        clouds.append(obj(f"Cloud{i + 1}", [{"type": "SpriteRenderer", "sprite": SPR + f"cloud_{ty}", "order": -5},
                                            {"type": "MapCloudController", "cloudType": ty}]))
        clouds[-1]["position"] = [x, y, 0]
    bg = obj("Bg", [{"type": "SpriteRenderer", "sprite": SPR + "bg_1", "order": -10},
                    {"type": "MapBgController", "Bg": [SPR + f"bg_{i}" for i in range(1, 11)],
                     "pBG": [SPR + f"pbg_{i}" for i in range(1, 11)]}])
    bg["position"] = [0, 240 + (art.BG_MY - art.BG_H) / 2, 0]
    # Under the stage's picture: what the challenge, revenge and gate nodes show, where the
    # stage picture is hidden.
    base = obj("BgBase", [{"type": "SpriteRenderer", "sprite": SPR + "bg_base", "order": -11}])
    base["position"] = list(bg["position"])
    map_ui = obj("MapUi", [rt((0, 0), amin=(0, 0), amax=(1, 1)), {"type": "MapUiController"}],
                 [scroll("MapScroll", "MapScrollController", NORMAL_NODES, SPR + "map_strip"),
                  scroll("MapScrollParallel", "MapScrollParallel", PARALLEL_NODES, SPR + "map_strip_parallel",
                         active=False),
                  stage_title()] + daily_buttons() + [stage_detail(), gate_panel()])
    fixed = shell.fixed_views()
    weapon = {"name": "WeaponUi", "template": "home/weapon", "active": False}
    gym = {"name": "GymUi", "template": "home/gym", "active": False}
    canvas = obj("Canvas", [{"type": "Canvas", "sortingOrder": 0},
                            {"type": "CanvasScaler", "referenceResolution": [270, 480], "match": 0},
                            {"type": "TabletCanvas"}], fixed[2:] + [map_ui, weapon, gym] + fixed[:2])
    camera = obj("Main Camera", [{"type": "Camera", "orthographicSize": 240, "background": "#22305E", "main": True},
                                 {"type": "CameraController", "width": 270, "height": 480, "pixelPerUnit": 1}])
    camera["position"] = [0, 0, -10]
    counter = {"type": "DailyRewardCounter", "ButtonDailyRewardWait": "Canvas/MapUi/ButtonDailyRewardWait",
               "WindowDailyReward": "UiWindow/WindowDailyReward", "MapUi": "Canvas/MapUi"}
    home = obj("HomeController", [counter, {"type": "HomeController", "Bg": "Bg", "UiMap": "Canvas/MapUi", "UiHud": "UiHud",
                                   "UiWeapon": "Canvas/WeaponUi", "UiWindow": "UiWindow", "UiGym": "Canvas/GymUi",
                                   "MapFixedView": "Canvas/MapFixedView",
                                   "MapFixedViewParallel": "Canvas/MapFixedViewParallel",
                                   "WeaponFixedView": "Canvas/WeaponFixedView",
                                   "GymFixedView": "Canvas/GymFixedView",
                                   "FirstParallelAnimationObj": "FirstParallelAnimationObj"}])
    stamina = obj("StaminaManager", [{"type": "StaminaManager"}])
    windows = shell.windows()
    settings.add_setting_window(windows)
    s = {"name": "MapScene", "objects": [camera, base, bg] + clouds +
         [canvas, shell.hud(*header_parts()), windows, settings.first_parallel(), stamina, home]}
    settings.add_home_texts(s)
    return s


# ----- clips

def clips():
    return {
        "node_open": {"length": 1.2, "loop": False, "tracks": [
            {"path": "", "prop": "scale", "keys": [[0, 0.2, 0.2], [0.25, 1.3, 1.3], [0.45, 0.95, 0.95],
                                                     [0.6, 1.05, 1.05], [1.0, 1.1, 1.1], [1.2, 1.5, 1.5]]},
            {"path": "", "prop": "rotation", "keys": [[0, 0], [1.2, 90]]},
            {"path": "", "prop": "alpha", "keys": [[0, 0], [0.15, 1], [0.9, 1], [1.2, 0]]}],
            "events": [{"time": 1.2, "method": "EndAnimation"}]},
        "node_open_idle": {"length": 0.1, "loop": True, "tracks": [
            {"path": "", "prop": "alpha", "keys": [[0, 0], [0.1, 0]]}], "events": []},
        "present": {"length": 1.6, "loop": True, "tracks": [
            {"path": "", "prop": "rotation", "keys": [[0, 0], [0.1, -12], [0.2, 10], [0.3, -8], [0.4, 5],
                                                        [0.5, 0], [1.6, 0]]},
            {"path": "", "prop": "scale", "keys": [[0, 1, 1], [0.1, 1.08, 0.92], [0.25, 0.95, 1.06],
                                                     [0.5, 1, 1], [1.6, 1, 1]]}], "events": []},
        "stamina_get": {"length": 1.0, "loop": False, "tracks": [
            {"path": "", "prop": "scale", "keys": [[0, 0.3, 0.3], [0.2, 1.3, 1.3], [0.5, 0.6, 0.6],
                                                     [0.7, 1.3, 1.3], [1.0, 0.6, 0.6]]},
            {"path": "", "prop": "alpha", "keys": [[0, 0], [0.15, 1], [0.45, 0.3], [0.6, 1], [1.0, 0.2]]}],
            "events": [{"time": 0.5, "method": "EndAnimation"}, {"time": 1.0, "method": "EndAnimation"}]},
    }


# ----- pictures

def pictures():
    p = {}
    p["node_pad"] = art.pad(art.DIRT, "#F0C994", "#B07A44")
    p["node_pad_revenge"] = art.pad("#E63946", "#F7A1A8", "#A3202B")
    p["node_pad_challenge"] = art.pad("#FFD23F", "#FFF0A8", "#C99A12")
    p["node_pad_parallel"] = art.pad("#9D7BD8", "#D6C6F2", "#4B2E83")
    p["node_pad_gate"] = art.portal("#9D7BD8", "#4B2E83")
    p["node_pad_back"] = art.portal("#3FAE4A", "#22305E")
    p["node_cover"] = art.svg(56, 36, f'<ellipse cx="28" cy="19" rx="27" ry="16" fill="{art.OUT}" opacity="0.6"/>\n')
    p["icon_lock"] = art.lock()
    p["selected_light"] = art.light_ring()
    p["selected_arrow"] = art.arrow_down()
    for i, c in enumerate(ALIENS):
        p[f"map_ufo_{i}"] = art.ufo(dome=c)
    p["open_burst"] = art.burst()
    p["label_on"] = art.panel(54, 16, "#FF8C42", "#FFC08F", "#C45E1C", r=6)
    p["label_off"] = art.panel(54, 16, "#3A4D8F", "#6F82C4", "#22305E", r=6)
    p["badge_on"] = art.svg(22, 22, f'<circle cx="11" cy="11" r="9.5" fill="#FF6F3C" stroke="{art.OUT}" stroke-width="1.5"/>\n'
                                     f'<circle cx="9" cy="8" r="3.5" fill="#FFB08F" opacity="0.7"/>\n')
    p["badge_off"] = art.svg(22, 22, f'<circle cx="11" cy="11" r="9.5" fill="#22305E" stroke="{art.OUT}" stroke-width="1.5"/>\n'
                                      f'<circle cx="9" cy="8" r="3.5" fill="#3A4D8F" opacity="0.8"/>\n')
    star = "M11 2 L13.6 8 L20 8.4 L15 12.6 L16.6 19 L11 15.5 L5.4 19 L7 12.6 L2 8.4 L8.4 8 Z"
    p["badge_star_on"] = art.svg(22, 22, f'<path d="{star}" fill="#FFD23F" stroke="{art.OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n')
    p["badge_star_off"] = art.svg(22, 22, f'<path d="{star}" fill="#9AA7B8" stroke="{art.OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n')
    p["title_plate"] = art.panel(TITLE_W - 20, 32, "#22305E", "#3A4D8F", "#141B36", r=10)
    p["title_bg_challenge"] = art.panel(TITLE_W, 44, "#FFD23F", "#FFF0A8", "#C99A12", r=12)
    p["title_bg_parallel"] = art.panel(TITLE_W, 44, "#9D7BD8", "#D6C6F2", "#4B2E83", r=12)
    p["title_bg_revenge"] = art.panel(TITLE_W, 44, "#E63946", "#F7A1A8", "#A3202B", r=12)
    p["detail_panel"] = art.panel(PANEL_W, PANEL_ART_H, "#FFF6E6", "#FFFFFF", "#D9A066", r=PANEL_R)
    p["detail_band"] = art.svg(8, BAND_H, f'<rect width="8" height="{BAND_H}" fill="#FFFFFF" opacity="0.55"/>\n')
    p["gate_panel"] = art.window_plate(262, 200, "#E6DCF7", "#FFFFFF", "#9D7BD8", r=10)
    p["gate_picture"] = art.gate_picture(240, 52)
    p["tab"] = art.panel(60, 28, "#4CC9F0", "#A6E6F8", "#2A8FB0", r=7)
    p["tab_locked"] = art.panel(60, 28, "#B0B7C3", "#D5DAE1", "#7D8594", r=7)
    p["tab_selected"] = art.panel(62, 32, "#FF8C42", "#FFC08F", "#C45E1C", r=8)
    p["tab_top"] = art.tab_top()
    p["button_play"] = art.panel(150, 46, "#FF8C42", "#FFC08F", "#C45E1C", r=10)
    p["button_play_disabled"] = art.panel(150, 46, "#B0B7C3", "#D5DAE1", "#7D8594", r=10)
    p["icon_stamina"] = art.stamina_icon()
    p["score_box"] = art.panel(116, 24, "#22305E", "#3A4D8F", "#141B36", r=7)
    p["comma"] = art.comma()
    p["button_ranking"] = art.panel(60, 26, "#4CC9F0", "#A6E6F8", "#2A8FB0", r=7)
    p["trophy"] = art.trophy()
    p["arrow_go"] = art.arrow(True, "#9D7BD8")
    p["arrow_back"] = art.arrow(False, "#3FAE4A")
    p["very_hard"] = art.panel(130, 26, "#E63946", "#F7A1A8", "#A3202B", r=8)
    p["button_gate"] = art.panel(190, 46, "#9D7BD8", "#D6C6F2", "#4B2E83", r=10)
    p["button_gate_back"] = art.panel(190, 46, "#3FAE4A", "#8BD17C", "#2E8A3A", r=10)
    p["daily_plate"] = art.panel(*DAILY_SIZE, "#FFF6E6", "#FFFFFF", "#D9A066", r=10)
    p["gift"] = art.gift()
    p["gift_wait"] = art.gift(grey=True)
    p["clock"] = art.clock_badge()
    p["gauge_back"] = art.panel(100, 18, "#22305E", "#3A4D8F", "#141B36", r=8)
    p["gauge_fill"] = art.panel(100, 18, "#7BDC6B", "#C3F0B9", "#3FAE4A", r=8)
    p["count_plate"] = art.panel(42, 18, "#22305E", "#3A4D8F", "#141B36", r=8)
    p["slash"] = art.slash()
    p["stamina_get"] = art.burst("#7BDC6B", "#3FAE4A", 8, 30)
    for t, w in ((1, 64), (2, 84), (3, 110)):
        p[f"cloud_{t}"] = art.cloud(w, 36, t)
    tints = [("#22305E", "#3A4D8F", "#3FAE4A", "#2E8A3A"), ("#1F3A5E", "#3A6A8F", "#4DB85A", "#2E8A3A"),
             ("#2B2E5E", "#4D4D8F", "#3FAE4A", "#3A7A3A"), ("#22405E", "#3A5D8F", "#6BBF4A", "#3E8A2E"),
             ("#33305E", "#5A4D8F", "#3FAE4A", "#2E7A4A"), ("#22305E", "#3A4D8F", "#D9A066", "#A8763E"),
             ("#1B2A4E", "#344A7F", "#8BC34A", "#5A8A2E"), ("#2E2A5E", "#4D3D8F", "#3FAE4A", "#2E8A3A"),
             ("#1E3050", "#35507F", "#5FAE4A", "#3E7A2E"), ("#301E4E", "#5A3A7F", "#3FAE4A", "#2E6A3A")]
    p["bg_base"] = art.background(*tints[0], 0, False)
    for i, (s1, s2, f1, f2) in enumerate(tints, 1):
        p[f"bg_{i}"] = art.background(s1, s2, f1, f2, i, False)
        p[f"pbg_{i}"] = art.background("#4B2E83", ["#6A4BA8", "#7E57C2", "#5E3C99"][i % 3],
                                       ["#7E57C2", "#9D7BD8", "#6A4BA8"][i % 3], "#3B2266", 100 + i, True)
    for name, nodes, parallel, seed in (("map_strip", NORMAL_NODES, False, 7),
                                        ("map_strip_parallel", PARALLEL_NODES, True, 8)):
        body = art.strip(MAP_W, MAP_H, [(n, at(t), y) for n, t, y, *_ in nodes], parallel, seed,
                         END_TILES * TILE)
        for i, tile in enumerate(art.tiles(MAP_W, MAP_H, body, TILE, END_TILES), -END_TILES):
            p[f"{name}_{i + 1}"] = tile
    return p


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    laid = [os.path.join(A, "scenes", "MapScene.json")]
    write(laid[0], json.dumps(scene(), indent=1, ensure_ascii=False) + "\n")
    for name, c in clips().items():
        laid.append(os.path.join(A, "clips", "home", "map", name + ".json"))
        write(laid[-1], json.dumps(c, indent=1) + "\n")
    for name, s in pictures().items():
        write(os.path.join(A, "sprites", "home", "map", name + ".svg"), s)
    for part, area in ((shell, "home_shell"), (settings, "home_settings")):
        for name, c in part.clips().items():
            laid.append(os.path.join(A, "clips", "home", "shell", name + ".json"))
            write(laid[-1], json.dumps(c, indent=1) + "\n")
        for name, s in part.pictures().items():
            write(os.path.join(A, "sprites", "home", "shell", name + ".svg"), s)
        for lang, strings in part.texts().items():
            write(os.path.join(A, "text", area, lang + ".json"),
                  json.dumps(strings, indent=1, ensure_ascii=False) + "\n")
    content_layout.lay_out(laid)


if __name__ == "__main__":
    main()
