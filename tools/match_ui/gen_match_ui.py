#!/usr/bin/env python3
"""Writes the layout of the bat selections and the in-match windows: their templates under
assets/scenes/templates/match_ui/ and their fixture scenes under assets/scenes/fixtures/.
The layout is kept here because thirteen tiles of a dozen parts each are easier to place from
one table than by hand. Run from the repository root after a build: the files it writes go
through skybat_content_format (the project's content layout), and the output is committed."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import content_layout  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
BS = "match_ui/bat_select/"
WIN = "match_ui/windows/"

# Marker position over each tile of the parallel selection (bat order); tiles sit below-left.
ICON_POS = [(-61.5, 78.5), (-8.5, 78.5), (44.5, 78.5), (97.5, 78.5), (-88.5, 9.5),
            (-35.5, 9.5), (70.5, 9.5), (123.5, 9.5), (-8.5, -58.5), (44.5, -58.5),
            (-61.5, -58.5), (97.5, -58.5), (17.5, 9.5)]
ICON_OFFSET = (17.5, 10)
TILE = (50, 64)


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    r = {"type": "RectTransform", "anchorMin": [0, 0] if stretch else list(anchor),
         "anchorMax": [1, 1] if stretch else list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "size": [0, 0] if stretch else list(size)}
    return r


def image(sprite=None, color=None, alpha=None, raycast=None, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if alpha is not None:
        c["alpha"] = alpha
    if raycast is not None:
        c["raycastTarget"] = raycast
    c.update(extra)
    return c


def obj(name, comps, children=None, active=None):
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def text_image(name, key, size, pos=(0, 0), txt=False, active=None):
    comps = [rect(size, pos), image("text:" + key, raycast=False)]
    if txt:
        comps.append({"type": "TxtController", "key": key})
    return obj(name, comps, active=active)


def digit(name, size, pos, widths=(9, 7), extra=None):
    c = {"type": "NumberController", "NumWidth": widths[0], "Num1Width": widths[1],
         "NumHeight": size[1]}
    if extra:
        c.update(extra)
    return obj(name, [rect(size, pos), image("widgets/num_0", raycast=False), c])


def tile(num, parallel=False):
    mx, my = ICON_POS[num - 1]
    cx, cy = mx - ICON_OFFSET[0], my - ICON_OFFSET[1]
    # The parallel tiles show the cost badge after the level: the level moves left to leave it
    # room.
    lv_shift = 2 if parallel else 0
    parts = [
        obj("EnableFrame", [rect(TILE), image(BS + "tile_enable")]),
        obj("OnFrame", [rect(TILE), image(BS + "tile_on")], active=False),
        obj("DisableFrame", [rect(TILE), image(BS + "tile_disable")]),
        obj("Bat", [rect((22, 40), (0, 6)), image(BS + "bat_%d" % num, raycast=False)]),
        obj("BatDummy", [rect((22, 40), (0, 6)), image(BS + "bat_dummy", raycast=False)]),
        obj("iconLock", [rect((20, 22), (0, 4)), image(BS + "icon_lock", raycast=False)]),
        text_image("TxtLv", "match_select.lv", (12, 10), (-16 - lv_shift, -23)),
        digit("NumLv", (9, 12), (-5 - lv_shift, -23),
              extra={"NumX": -5 - lv_shift, "Num1X": -4 - lv_shift}),
        obj("NumLv0", [rect((9, 12), (3 - lv_shift, -23)), image("widgets/num_0", raycast=False)]),
        obj("HpGauge", [rect((42, 5), (0, -15)), image(BS + "hp_back", raycast=False),
                        {"type": "Slider", "interactable": False, "fill": "./Fill",
                         "min": 0, "max": 1, "value": 1}],
            [obj("Fill", [rect((0, 0), stretch=True), image(BS + "hp_fill", raycast=False)])]),
        obj("iconBatsu", [rect((40, 40), (0, 6)), image(BS + "icon_batsu", raycast=False)]),
        obj("iconPowerUp", [rect((14, 14), (-17, 24)), image(BS + "icon_power_up", raycast=False)]),
        obj("iconPowerUp2", [rect((14, 14), (-17, 24)),
                             image(BS + "icon_power_up2", raycast=False)]),
        obj("Cost", [rect((14, 14), (17, -23)), image(BS + "cost_plate", raycast=False)],
            [digit("NumCost", (7, 10), (0, 0), (7, 5))]),
    ]
    return obj("BatButton%d" % num, [rect(TILE, (cx, cy)), {"type": "BatSelectButtonController"}],
               parts)


def tiles(parallel=False):
    return [tile(n, parallel) for n in range(1, 14)]


def transition():
    return obj("TransitionBatSelect", [
        rect((0, 0), stretch=True), image(color="#000000"),
        {"type": "Animator", "states": {"out": {"clip": "title/transition_out"},
                                         "in": {"clip": "title/transition_in"},
                                         "idle": {"clip": "title/transition_idle"}},
         "default": "idle"},
        {"type": "TransitionBlackController"}], active=False)


def offers(suffix):
    def offer_button(name, key, x):
        return obj(name, [rect((118, 40), (x, 0)), image(BS + "button_plus"), {"type": "Button"}],
                   [obj("IconAd", [rect((22, 16), (-42, 1)),
                                   image("widgets/icon_ad", raycast=False)]),
                    text_image("Txt", key, (80, 18), (10, 1), txt=True)])

    def marker(name, key, x):
        return obj(name, [rect((118, 40), (x, 0)), image(BS + "plus_mark", raycast=False),
                          {"type": "Animator", "states": {"get": {"clip": BS + "plus_get"}}}],
                   [text_image("Txt", key, (80, 18), (-6, 1), txt=True)], active=False)

    return obj("ButtonAdPlus", [rect((250, 40), (0, -118))], [
        offer_button("ButtonPlusHp", "match_select.plus_hp", -62),
        offer_button("ButtonPlusAtk", "match_select.plus_atk", 62),
        marker("PlusHp", "match_select.plus_hp_done", -62),
        marker("PlusAtk", "match_select.plus_atk_done", 62)])


def play_button():
    return obj("ButtonPlayBall", [rect((150, 44), (0, -186)), image("ui/button_main"),
                                  {"type": "Button"}],
               [text_image("Txt", "match_select.play", (100, 24), (0, 2))])


def title(y):
    return obj("TitleBatSelect", [rect((210, 30), (0, y)), image(BS + "title_plate")],
               [text_image("Txt", "match_select.title", (180, 22), (0, 1))])


def notice():
    return {"name": "AdNotReadyYet", "template": "widgets/ad_not_ready_yet",
            "position": [0, -76]}


def canvas(name, order, comps, children):
    return obj(name, [{"type": "Canvas", "sortingOrder": order},
                      {"type": "CanvasScaler", "referenceResolution": [270, 480], "match": 0}] +
               comps, children)


def side(name, key, x):
    return obj(name, [rect((110, 40), (x, 0)), {"type": "BatterSelectButtonController"}], [
        obj("EnableFrame", [rect((110, 40)), image(BS + "side_enable")]),
        obj("OnFrame", [rect((110, 40)), image(BS + "side_on")], active=False),
        obj("Icon", [rect((20, 28), (-36, 0)), image(BS + ("batter_right" if x < 0 else
                                                            "batter_left"), raycast=False)]),
        text_image("Label", key, (64, 18), (12, 0), txt=True)])


def bat_select():
    return canvas("BatSelectUi", 10, [{"type": "BatSelectController"}], [
        title(214),
        obj("BatSelect", [rect((266, 214), (0, 86)), image(BS + "panel", raycast=False)],
            tiles()),
        obj("BatterSelect", [rect((240, 40), (0, -46))], [
            side("RightHanded", "match_select.right", -60),
            side("LeftHanded", "match_select.left", 60)]),
        offers(""),
        play_button(),
        notice(),
        transition()])


def tab_panel():
    def tab(name, sprite, key, x, button, active=None):
        comps = [rect((124, 28), (x, 128)), image(BS + sprite)]
        if button:
            comps.append({"type": "Button"})
        return obj(name, comps, [text_image("Txt", key, (96, 18), (0, 1), txt=True)],
                   active=active)

    def icon(name, sprite, key):
        return obj(name, [rect((22, 22)), image(BS + sprite, raycast=False)],
                   [text_image("Txt", key, (12, 14), (0, 0))])

    total = obj("TotalCost", [rect((150, 26), (0, -136)), image(BS + "total_plate", raycast=False),
                              {"type": "TotalBatCostParallel"}], [
        text_image("Label", "match_select.total_cost", (90, 16), (-20, 0)),
        digit("Num10", (12, 17), (42, 0), (12, 9)),
        digit("Num1", (12, 17), (54, 0), (12, 9))])
    return obj("BatSelect", [rect((266, 300), (0, 60)), image(BS + "panel", raycast=False),
                             {"type": "BatSelectParallelTab"}], [
        tab("FrameR", "tab_frame", "match_select.right_bat", -64, False),
        tab("FrameL", "tab_frame", "match_select.left_bat", 64, False, active=False),
        tab("ButtonR", "tab_button", "match_select.right_bat", -64, True, active=False),
        tab("ButtonL", "tab_button", "match_select.left_bat", 64, True),
        total] + tiles(parallel=True) + [icon("IconR", "icon_r", "match_select.mark_r"),
                            icon("IconL", "icon_l", "match_select.mark_l")])


def bat_select_parallel():
    return canvas("BatSelectParallelUi", 11, [{"type": "BatSelectParallel"}], [
        title(222), tab_panel(), offers("_parallel"), play_button(), notice(), transition()])


# ----- windows

def window_button(name, sprite, key, pos, size=(92, 40)):
    return obj(name, [rect(size, pos), image(sprite), {"type": "Button"}],
               [text_image("Txt", key, (size[0] - 20, 18), (0, 2))])


def close_button(pos):
    return obj("ButtonClose", [rect((32, 32), pos), image(WIN + "button_close"),
                               {"type": "Button"}])


def window_pause():
    def row(label, key, toggle, y):
        return [text_image(label, key, (90, 20), (-50, y)),
                {"name": toggle, "template": "widgets/on_off_toggle", "position": [55, y]}]

    return obj("WindowPause", [rect((230, 250)), image(WIN + "window_panel"),
                               {"type": "CanvasGroup"}, {"type": "WindowPauseController"}],
               [text_image("Title", "match_select.pause", (150, 26), (0, 104))] +
               row("LabelBgm", "match_select.bgm", "ToggleBgm", 40) +
               row("LabelSe", "match_select.se", "ToggleSe", -4) +
               [window_button("ButtonHome", "ui/button_secondary", "match_select.home",
                              (-54, -80)),
                window_button("ButtonPlay", "ui/button_main", "match_select.resume", (54, -80)),
                close_button((100, 110))])


def window_no_more_balls(name, balls):
    value = "match_select.plus_balls_%d" % balls
    # A compact window: the offer fills it, in words large enough to read at a glance.
    return obj(name, [rect((230, 200)), image(WIN + "window_panel"), {"type": "CanvasGroup"},
                      {"type": "WindowNoMoreBalls"}], [
        text_image("TitleBefore", "match_select.no_more_balls", (190, 26), (0, 85)),
        obj("ExpPlusBall", [rect((206, 52), (0, 30)),
                            image("text:match_select.exp_plus_balls_%d" % balls, raycast=False),
                            {"type": "TxtController",
                             "key": "match_select.exp_plus_balls_%d" % balls}]),
        obj("ButtonPlusBall", [rect((170, 50), (0, -36)), image(BS + "button_plus"),
                               {"type": "Button"}], [
            obj("IconAd", [rect((28, 21), (-58, 1)), image("widgets/icon_ad", raycast=False)]),
            obj("IconBall", [rect((22, 22), (-26, 1)), image(WIN + "icon_ball", raycast=False)]),
            text_image("Value", value, (76, 28), (26, 1), txt=True)]),
        text_image("TitleAfter", "match_select.balls_added", (190, 26), (0, 85), active=False),
        obj("PlusBall", [rect((130, 64), (0, 18)), image(WIN + "plus_ball_badge", raycast=False),
                         {"type": "Animator", "states": {"get": {"clip": WIN + "plus_ball_get"}}}],
            [obj("IconBall", [rect((30, 30), (-30, 0)), image(WIN + "icon_ball", raycast=False)]),
             text_image("Value", value, (56, 24), (18, 0), txt=True)], active=False),
        window_button("ButtonPlay", "ui/button_main", "match_select.continue", (0, -52),
                      (150, 46)),
        close_button((100, 84)),
        {"name": "AdNotReadyYet", "template": "widgets/ad_not_ready_yet", "position": [0, -140]}])


def window_game():
    black = obj("BlackAlpha", [rect((0, 0), stretch=True), image(color="#1B2340", alpha=0.7),
                               {"type": "CanvasGroup"}])
    return canvas("UiWindow", 20, [{"type": "UiGameWindowController"}], [
        black, window_no_more_balls("WindowNoMoreBallsNormal", 5),
        window_no_more_balls("WindowNoMoreBallsParallel", 8), window_pause()])


# ----- fixture scenes

def field_scene(name, parallel, content):
    sky = "#4B2E83" if parallel else "#22305E"
    objects = [
        obj("Main Camera", [{"type": "Camera", "orthographicSize": 240, "background": sky,
                             "main": True}, {"type": "CameraController"}]),
        obj("GameManager", [{"type": "GameManager"}]),
        obj("SoundManager", [{"type": "SoundManager"}]),
        obj("Field", [{"type": "SpriteRenderer", "sprite": "ui/panel", "color": "#3FAE4A",
                       "size": [270, 150], "order": -1}]),
    ]
    objects[0]["position"] = [0, 0, -10]
    objects[3]["position"] = [0, -165, 0]
    return {"name": "fixtures/" + name, "objects": objects + content}


def showcase(settings, kind):
    s = {"type": kind}
    s.update(settings)
    return obj("Showcase", [s])


OWNED_SOME = [10, 9, 3, 0, 1, 0, 5, 0, 0, 2, 0, 0, 7]
EVO_SOME = [2, 2, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0]
EVO2_SOME = [2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]


def fixtures():
    # The scene that places a canvas fits it to tablets (its main camera tells).
    tablet = [{"type": "TabletCanvas"}]
    sel = {"name": "BatSelectUi", "template": "match_ui/bat_select", "components": tablet}
    par = {"name": "BatSelectParallelUi", "template": "match_ui/bat_select_parallel",
           "components": tablet}
    win = {"name": "UiWindow", "template": "match_ui/window_game", "components": tablet}
    out = {}
    pauser = showcase({"window": "UiWindow", "selection": "BatSelectUi",
                       "parallel": "BatSelectParallelUi", "firstPlay": 1}, "WindowShowcase")
    pauser["name"] = "Pauser"
    out["bat_select"] = field_scene("bat_select", False, [sel, par, win, pauser, showcase(
        {"mode": "normal", "selection": "BatSelectUi", "parallel": "BatSelectParallelUi",
         "batList": OWNED_SOME, "evo": EVO_SOME, "evo2": EVO2_SOME, "lastBat": 2,
         "lastPos": 0}, "BatSelectShowcase")])
    out["bat_select_run"] = field_scene("bat_select_run", False, [sel, par, win, pauser, showcase(
        {"mode": "run", "selection": "BatSelectUi",
         "batList": OWNED_SOME, "evo": EVO_SOME, "evo2": EVO2_SOME, "lastBat": 2, "lastPos": 1,
         "hp": [120, 0, 40, 0, 55, 0, 0, 0, 0, 80, 0, 0, 12],
         "maxHp": [200, 180, 90, 0, 60, 0, 100, 0, 0, 100, 0, 0, 150],
         "plusHp": True, "plusAtk": False}, "BatSelectShowcase")])
    out["bat_select_parallel"] = field_scene("bat_select_parallel", True, [sel, par, win, pauser, showcase(
        {"mode": "parallel", "selection": "BatSelectUi", "parallel": "BatSelectParallelUi",
         "batList": [10, 9, 3, 4, 5, 0, 5, 1, 0, 2, 0, 0, 7],
         "evo": EVO_SOME, "evo2": EVO2_SOME, "lastBatR": 3, "lastBatL": 5},
        "BatSelectShowcase")])
    for name, open_ in (("window_pause", "pause"), ("window_no_more_balls", "normal"),
                        ("window_no_more_balls_parallel", "parallel")):
        out[name] = field_scene(name, open_ == "parallel", [win, showcase(
            {"window": "UiWindow", "open": open_}, "WindowShowcase")])
    return out


WRITTEN = []


def write(path, doc):
    full = os.path.join(ROOT, path)
    WRITTEN.append(full)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("scenes/templates/match_ui/bat_select.json", bat_select())
    write("scenes/templates/match_ui/bat_select_parallel.json", bat_select_parallel())
    write("scenes/templates/match_ui/window_game.json", window_game())
    for name, doc in fixtures().items():
        write("scenes/fixtures/%s.json" % name, doc)
    content_layout.lay_out(WRITTEN)


if __name__ == "__main__":
    main()
