#!/usr/bin/env python3
"""Writes the result screen's templates (assets/scenes/templates/match_ui/result_*.json).

The layout lives here once, so the places, icons and counters of every board stay in line.
Run it after changing the layout (after a build: the built formatter puts what it writes in the
content layout):
    python3 tools/result_templates.py
"""
import json
import os

import content_layout

WRITTEN = []

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "templates", "match_ui")
S = "match_ui/result/"
DIGIT_STEP = 14


def rt(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    """A rect; pos None leaves the place to the object's position (template roots)."""
    d = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "pivot": list(pivot), "size": list(size)}
    if pos is not None:
        d["anchoredPosition"] = list(pos)
    return d


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "size": [0, 0]}


def img(sprite, **kw):
    d = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    d.update(kw)
    return d


def obj(name, *components, children=None, active=None):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def label(name, key, size, pos, font=14, align="center", color="#FFFFFF", anchor=(0.5, 0.5)):
    return obj(name, rt(size, pos, anchor),
               {"type": "Text", "key": key, "fontSize": font, "align": align, "valign": "middle",
                "outline": True, "color": color, "raycastTarget": False})


def text_image(name, key, size, pos):
    """A text image: the sprite of the current language (TxtController)."""
    return obj(name, rt(size, pos), img("", preserveAspect=True), {"type": "TxtController", "key": key})


def digit(name, x, anchor=(1, 0.5), size=None):
    n = {"type": "NumberController"}
    if size:
        n.update({"NumWidth": size[0], "Num1Width": size[1], "NumHeight": size[2]})
    return obj(name, rt((16, 22) if not size else (size[0], size[2]), (x, 0), anchor),
               img("widgets/num_0"), n)


def instance(name, template, pos, children=None):
    o = {"name": name, "template": template, "position": [pos[0], pos[1]]}
    if children:
        o["children"] = children
    return o


def write(name, o):
    WRITTEN.append(os.path.join(ROOT, name + ".json"))
    with open(WRITTEN[-1], "w") as f:
        json.dump(o, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ----- boards

def digit_row(order):
    """Digit places and separators from the right end, ones first."""
    kids = []
    x = -12
    for n in order:
        if "Comma" in n:
            kids.append(obj(n, rt((8, 22), (x + 2, 0), (1, 0.5)), img(S + "comma")))
            x -= 10
        else:
            kids.append(digit(n, x))
            x -= DIGIT_STEP
    return kids


def coin_board():
    # Every whole number a count can reach, up to 2,147,483,647.
    order = ["CoinNum1", "CoinNum10", "CoinNum100", "CoinNumComma1t", "CoinNum1000",
             "CoinNum10000", "CoinNum100000", "CoinNumComma1m", "CoinNum1000000",
             "CoinNum10000000", "CoinNum100000000", "CoinNumComma1b", "CoinNum1000000000"]
    # The places share one row that shrinks towards its right end when a long number would
    # reach the board's label.
    digits = obj("Digits", rt((220, 28), (0, 0), (1, 0.5), (1, 0.5)), children=digit_row(order))
    return obj("CoinBoard", rt((220, 28), None), {"type": "CoinBoardController"},
               children=[obj("Row", rt((220, 28)), img(S + "row")), digits])


def score_board():
    order = ["HighScoreNum1", "HighScoreNum10", "HighScoreNum100", "HighScoreNumComma1t",
             "HighScoreNum1t", "HighScoreNum10t", "HighScoreNum100t", "HighScoreNumComma1m",
             "HighScoreNum1m", "HighScoreNum10m", "HighScoreNum100m"]
    return obj("ScoreBoard", rt((220, 28), None), {"type": "ScoreRevengeController"},
               children=[obj("Row", rt((220, 28)), img(S + "row"))] + digit_row(order))


def timing_number(name):
    kids = [digit("Num1", -8), digit("Num10", -8 - DIGIT_STEP), digit("Num100", -8 - 2 * DIGIT_STEP)]
    return obj(name, rt((50, 24)), {"type": "CanvasGroup"}, {"type": "TimingNumberController"},
               children=kids)


def timing_number_center10(name):
    # Narrow digits: the two places sit only 8 units apart.
    small = (9, 7, 13)
    kids = [digit("Num1", 0, (0.5, 0.5), small), digit("Num10", 0, (0.5, 0.5), small)]
    c = obj(name, rt((30, 24)), {"type": "CanvasGroup"}, {"type": "TimingNumberCenter10"},
            children=kids)
    c["scale"] = 1.5
    return c


ICON_SPRITES = {k: S + "timing_" + v for k, v in
                {"P": "p", "G1": "g1", "G2": "g2", "B": "b", "X1": "x1", "X2": "x2", "S": "s"}.items()}


def icon(name, size, pos):
    c = {"type": "TimingIconController"}
    c.update(ICON_SPRITES)
    return obj(name, rt(size, pos), img(S + "timing_x2"), c)


def timing_board(name, cls, count, per_row, step, size):
    kids = []
    for i in range(count):
        row, col = divmod(i, per_row)
        in_row = min(per_row, count - row * per_row)
        x = (col - (per_row - 1) / 2) * step if in_row == per_row else (col - (per_row - 1) / 2) * step
        kids.append(icon("timing%d" % (i + 1), (size, size), (x, 12 - row * 24)))
    return obj(name, rt((240, 50), None), {"type": cls}, children=kids)


def timing_board_revenge():
    cells = [("AllBall", None, 0, 0), ("Special", "s", 0, 1), ("Perfect", "p", 0, 2),
             ("Great", "g1", 1, 0), ("Good", "g2", 1, 1), ("Bad", "b", 1, 2)]
    kids = []
    for name, sprite, col, row in cells:
        x0 = -112 + col * 116
        y = 26 - row * 26
        kids.append(obj("Row" + name, rt((108, 24), (x0 + 54, y)), img(S + "row")))
        if sprite:
            kids.append(obj("Icon" + name, rt((20, 20), (x0 + 14, y)), img(S + "timing_" + sprite)))
        else:
            kids.append(label("LabelBalls", "match_result.balls", (60, 20), (x0 + 34, y), 12, "left"))
        counter = timing_number(name)
        counter["components"][0]["anchoredPosition"] = [x0 + 78, y]
        kids.append(counter)
    return obj("TimingBoard", rt((236, 80), None), {"type": "TimingBoardRevengeController"}, children=kids)


def timing_board_parallel():
    kids = [label("LabelRight", "match_result.right", (60, 18), (10, 62), 12),
            label("LabelLeft", "match_result.left", (60, 18), (70, 62), 12)]
    for row, (code, sprite) in enumerate([("S", "s"), ("P", "p"), ("G1", "g1"), ("G2", "g2"),
                                          ("B", "b")]):
        y = 38 - row * 24
        kids.append(obj("Row" + code, rt((200, 22), (0, y)), img(S + "row")))
        kids.append(obj("Icon" + code, rt((20, 20), (-70, y)), img(S + "timing_" + sprite)))
        for side, x in (("R", 10), ("L", 70)):
            c = timing_number_center10("Num%s%s" % (code, side))
            c["components"][0]["anchoredPosition"] = [x, y]
            kids.append(c)
    return obj("TimingBoard", rt((236, 140), None), {"type": "TimingBoardParallel"}, children=kids)


# ----- panel parts

def board_with_label(name, template, y, key, icon_sprite=None):
    kids = [label("Label", key, (110, 24), (-50, 0), 13, "left")]
    if icon_sprite:
        kids.append(obj("Icon", rt((22, 22), (-96, 0)), img(icon_sprite)))
        kids[0]["components"][0]["anchoredPosition"] = [-26, 0]
    return instance(name, template, (0, y), kids)


def balloon(pos):
    return obj("FukidashiX3Coin", rt((96, 34), pos), img(S + "fukidashi_x3"), {"type": "CanvasGroup"},
               children=[label("Text", "match_result.x3", (90, 22), (0, 3), 12)])


def home(y):
    return obj("ButtonHome", rt((150, 44), (0, y)), img("ui/button_main", raycastTarget=True),
               {"type": "Button"}, {"type": "CanvasGroup"},
               children=[label("Text", "match_result.home", (140, 36), (0, 3), 18)])


def panel(name, cls, sprite, size, y, title_y, kids):
    base = [obj("Bg", rt(size, (0, y)), img(S + sprite)),
            label("Title", "match_result.title", (200, 24), (0, title_y), 18, color="#FFE14D")]
    return obj(name, stretch(), {"type": cls}, children=base + kids)


def coins(y):
    return board_with_label("CoinBoard", "match_ui/result_coin_board", y, "match_result.coins",
                            "widgets/icon_coin")


def result_score():
    return panel("ResultScore", "ResultScoreController", "panel_normal", (250, 230), 5, 105, [
        instance("TimingBoard", "match_ui/result_timing_board", (0, 66)),
        instance("TimingBoardPlus", "match_ui/result_timing_board_plus", (0, 66)),
        coins(-10), balloon((60, 23)), home(-70)])


def result_score_revenge3():
    # The title keeps clear of the first row of the board under it.
    return panel("ResultScoreRevenge3", "ResultScoreRevenge3", "panel_revenge3", (250, 230), 10, 113, [
        instance("TimingBoard", "match_ui/result_timing_board_revenge", (0, 58)),
        coins(-2), balloon((50, 29)), home(-64)])


def result_score_parallel():
    return panel("ResultScoreParallel", "ResultScoreParallel", "panel_parallel", (250, 290), -20, 110, [
        instance("TimingBoard", "match_ui/result_timing_board_parallel", (0, 25)),
        coins(-62), balloon((50, -36)), home(-135)])


def result_score_revenge():
    stamp = obj("HighScore", rt((96, 52), (58, -26)), img(S + "stamp_new_best"),
                children=[label("Text", "match_result.new_best", (70, 22), (0, 0), 11)])
    return panel("ResultScoreRevenge", "ResultScoreRevengeController", "panel_revenge", (250, 410), 5,
                 196, [
        instance("TimingBoard", "match_ui/result_timing_board_revenge", (0, 137)),
        board_with_label("MaxCombo", "match_ui/result_coin_board", 86, "match_result.max_combo"),
        board_with_label("UfoDamage", "match_ui/result_coin_board", 58, "match_result.ufo_damage"),
        board_with_label("BatDamage", "match_ui/result_coin_board", 30, "match_result.bat_damage"),
        instance("ScoreBoard", "match_ui/result_score_board", (0, 0),
                 [label("Label", "match_result.score", (110, 24), (-50, 0), 13, "left")]),
        obj("LineCoin", rt((210, 6), (0, -66)), img(S + "line")),
        coins(-90), balloon((-50, -62)), stamp, home(-152)])


def lose_tips(name, is_r, is_gym):
    h = 124 if is_gym else 84
    top = h / 2
    kids = [text_image("LoseTipsTxtTowin", "match_result.tips_title", (220, 20), (0, top - 14)),
            obj("LoseTipsLine1", rt((220, 3), (0, top - 28)), img(S + "tips_line"))]

    def tip(txt, button, icon_sprite, key, button_key, y):
        return obj(txt, rt((130, 34), (-18, y)), img("", preserveAspect=True),
                   {"type": "TxtController", "key": key}, children=[
                       obj("Icon", rt((28, 28), (-84, 0)), img(S + icon_sprite)),
                       obj(button, rt((60, 40), (98, 0)), img("ui/button_secondary", raycastTarget=True),
                           {"type": "Button"},
                           children=[label("Text", button_key, (58, 30), (0, 2), 14)])])
    kids.append(tip("LoseTipsTxtWeapon", "LoseTipsButtonWeapon", "icon_bat", "match_result.tips_weapon",
                    "match_result.tips_weapon_button", top - 52))
    kids.append(obj("LoseTipsLine2", rt((220, 3), (0, top - 76)), img(S + "tips_line")))
    kids.append(tip("LoseTipsTxtGym", "LoseTipsButtonGym", "icon_gym", "match_result.tips_gym",
                    "match_result.tips_gym_button", top - 100))
    return obj(name, rt((244, h), (0, -175 + (0 if is_gym else 20))), img(S + "tips_card"),
               {"type": "CanvasGroup"}, {"type": "LoseTips", "isR": is_r, "isGym": is_gym}, children=kids)


# ----- fixtures: the match canvas (the HUD's, holding the panels above) and a result to play

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "fixtures")


def fixture_scene(name, settings):
    fixture = {"type": "ResultFixture", "ui": "MatchCanvas"}
    fixture.update(settings)
    scene = {"name": name, "objects": [
        obj("Main Camera", {"type": "Camera", "orthographicSize": 240, "background": "#22305E",
                            "main": True},
            {"type": "CameraController", "width": 270, "height": 480, "pixelPerUnit": 1}),
        obj("GameManager", {"type": "GameManager"}),
        obj("SoundManager", {"type": "SoundManager"}),
        {"name": "Field", "position": [0, -170, 5], "components": [
            {"type": "SpriteRenderer", "sprite": S + "field", "order": -10}]},
        {"name": "MatchCanvas", "template": "match_ui/hud_canvas",
         "components": [{"type": "TabletCanvas"}]},
        obj("ResultFixture", fixture)]}
    scene["objects"][0]["position"] = [0, 0, -10]
    WRITTEN.append(os.path.join(FIXTURES, name + ".json"))
    with open(WRITTEN[-1], "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


WON_12 = ["p", "g", "o", "s", "p", "t", "g", "p", "o", "g", "p", "s"]
LOST_7 = ["g", "t", "o", "t", "p", "t", "b"]


def fixtures():
    fixture_scene("result_normal_win", {"mode": "normal", "codes": WON_12, "coins": 120,
                                        "before": [1, 0, 0, 0], "after": [1, 1, 0, 1]})
    fixture_scene("result_normal_lose", {"mode": "normal", "codes": LOST_7, "coins": 40,
                                         "before": [0, 0, 0, 0], "after": [0, 0, 1, 0]})
    fixture_scene("result_challenge", {"mode": "challenge", "win": False, "newBest": True,
                                       "before": [1, 1], "after": [1, 1], "coins": 250,
                                       "counts": [86, 4, 21, 30, 18, 13], "maxCombo": 17,
                                       "ufoDamage": 123456, "batDamage": 4321, "score": 12345678})
    fixture_scene("result_revenge3", {"mode": "revenge3", "win": False, "before": [0, 0],
                                      "after": [1, 0], "coins": 60,
                                      "counts": [42, 1, 9, 12, 10, 10]})
    fixture_scene("result_parallel", {"mode": "parallel", "win": True, "before": [1, 1, 1, 1],
                                      "after": [1, 1, 1, 1], "coins": 90, "pitches": 15,
                                      "counts": [2, 1, 8, 6, 5, 7, 3, 4, 0, 150]})


def main():
    os.makedirs(ROOT, exist_ok=True)
    write("result_coin_board", coin_board())
    write("result_score_board", score_board())
    write("result_timing_number", timing_number("TimingNumber"))
    write("result_timing_number_center10", timing_number_center10("TimingNumber"))
    write("result_timing_board", timing_board("TimingBoard", "TimingBoardController", 20, 10, 22, 20))
    write("result_timing_board_plus",
          timing_board("TimingBoardPlus", "TimingBoardPlus", 25, 13, 17, 16))
    write("result_timing_board_revenge", timing_board_revenge())
    write("result_timing_board_parallel", timing_board_parallel())
    write("result_score", result_score())
    write("result_score_revenge3", result_score_revenge3())
    write("result_score_parallel", result_score_parallel())
    write("result_score_revenge", result_score_revenge())
    for name, is_r, is_gym in (("LoseTipsR1", True, False), ("LoseTipsR2", True, True),
                               ("LoseTipsL1", False, False), ("LoseTipsL2", False, True)):
        write("result_lose_tips_" + name[-2:].lower(), lose_tips(name, is_r, is_gym))
    fixtures()
    content_layout.lay_out(WRITTEN)


if __name__ == "__main__":
    main()
