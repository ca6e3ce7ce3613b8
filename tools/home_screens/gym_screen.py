"""The gym template: sweat total, bonus countdown and bubble, four training panels."""

from ui import animated, button, digit, image, img, obj, rt, stretch, text


def top(o):
    o["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    return o


def cost_row(prefix, icon, icon_size, y):
    places = [1, 10, 100, 1000, 10000, 100000]
    return [image(f"{prefix}Icon", (-20, y), icon_size, icon)] + [
        digit(f"Num{prefix}{p}", (46 - 8 * i, y), 8, 11) for i, p in enumerate(places)]


def level_button(name, sprite, live):
    children = [image("Up", (-42, 0), (16, 20), "home/weapon/up_arrow")] + \
        cost_row("Coin", "widgets/icon_coin", (12, 12), 8) + \
        cost_row("Sweat", "home/gym/sweat", (10, 12), -8)
    comps = [{"type": "UnitLevelUpButton"}]
    if live:
        return button(name, (0, -36), (112, 46), sprite, children, comps)
    return obj(name, [rt((0, -36), (112, 46)), img(sprite)] + comps, children, active=False)


def panel(name, kind, icon, key, pos, value):
    return obj(name, [rt(pos, (124, 136), anchor=(0.5, 1)), img("home/gym/panel"), {"type": kind}], [
        image("Icon", (-34, 12), (36, 34), icon),
        text("Title", f"home_gym.{key}", (0, 52), (104, 16)),
        text("LvLabel", "home_gym.lv", (8, 34), (22, 12)),
        digit("LvNum100", (26, 34), 9, 13),
        digit("LvNum10", (35, 34), 9, 13),
        digit("LvNum1", (44, 34), 9, 13),
    ] + value + [
        level_button("ButtonLevelUp", "ui/button_main", True),
        level_button("ButtonLevelUpDIsable", "ui/button_disabled", False),
        image("LevelMax", (0, -36), (112, 40), "home/weapon/notice", active=False,
              children=[text("Txt", "home_gym.level_max", (0, 1), (90, 16))]),
    ])


def hp_atk_value():
    return [image("NumPlus", (16.5, 16), (8, 14), "home/gym/plus"),
            digit("NumPer10", (20, 16)), digit("NumPer1", (30, 16)),
            image("Dot", (37, 16), (5, 14), "home/weapon/dot"),
            digit("NumPer01", (43, 16)), image("Percent", (53, 16), (10, 14), "home/gym/percent")]


def time_value():
    return [digit("NumMinute", (18, 16)), image("Colon", (25, 16), (6, 14), "widgets/num_colon"),
            digit("NumSecond10", (32, 16)), digit("NumSecond1", (42, 16))]


def gym_value():
    return [image("SweatPlus", (14, 16), (8, 14), "home/gym/plus"),
            image("Num100", (12, 16), (7, 14), "widgets/num_1", active=False),
            digit("Num10", (21, 16), active=False), digit("Num1", (31, 16)),
            image("Drop", (45, 16), (10, 13), "home/gym/sweat")]


def countdown():
    return top(obj("NextSweatBonusCount", [rt((0, -124), (200, 26)), img("widgets/plate"),
                                           {"type": "Count10m10s"}], [
        text("Label", "home_gym.next_bonus", (-38, 1), (100, 14)),
        digit("NumCountMinute10", (22, 1), 11, 15),
        digit("NumCountMinute1", (33, 1), 11, 15),
        image("Colon", (41, 1), (6, 15), "widgets/num_colon"),
        digit("NumCountSecond10", (49, 1), 11, 15),
        digit("NumCountSecond1", (60, 1), 11, 15),
    ]))


def bubble():
    names = ["NumCoin100000", "NumCoin10000", "NumCoin1000", "NumCoin100", "NumCoin10", "NumCoin1"]
    left = lambda o, x: (o["components"][0].update(
        {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [x, 1]}), o)[1]
    digits = [left(digit(n, (0, 0), 9, 13), 53 + 9 * i) for i, n in enumerate(names)]
    get = text("Get", "home_gym.get", (0, 0), (30, 14))
    get["components"][0].update({"anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                 "anchoredPosition": [-18, 1]})
    return top(obj("SweatBonusAd", [rt((0, -124), (113, 32)), img("home/gym/bubble"),
                                    {"type": "CanvasGroup"}, {"type": "AdFukidashiLong"}], [
        obj("ButtonAd", [rt(anchor=(0, 0), anchor_max=(1, 1)), img(color="#FFFFFF", alpha=0,
                                                                    raycast=True),
                         {"type": "Button"}]),
        left(image("AdIcon", (0, 0), (20, 15), "widgets/icon_ad"), 15),
        left(image("SweatIcon", (0, 0), (12, 15), "home/gym/sweat"), 33),
        left(image("Plus", (0, 0), (7, 12), "home/gym/plus"), 44),
    ] + digits + [get], active=False))


def popup():
    # Beside the sweat plate, left of the title, so its rise crosses neither.
    return obj("SweatGetNum", [rt((-117, 140), (60, 20)), {"type": "CanvasGroup", "alpha": 0},
                               {"type": "SweatGetView"}], [
        image("Plus", (-8, 0), (8, 14), "home/gym/plus"),
        digit("Num100", (2, 0)), digit("Num10", (12, 0)), digit("Num1", (22, 0)),
        image("Drop", (34, 0), (10, 13), "home/gym/sweat"),
    ])


def screen():
    level_text = lambda name, x: top(animated(
        name, (x, -212), (120, 24), {"levelUpTextOnly": "home/gym/level_up_text"},
        [obj("Group", [rt((0, 0), (120, 24)), {"type": "CanvasGroup"}],
             [text("Txt", "home_gym.level_up", (0, 0), (116, 22))])]))
    # In its plate, which keeps to the screen's top.
    sweat_num = {"name": "SweatCurrentNum", "template": "widgets/coin_view", "position": [62, -86],
                 "set": {"RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]}}}
    plate = top(image("SweatPlate", (0, -86), (156, 32), "widgets/plate",
                      children=[image("Icon", (-64, 2), (16, 20), "home/gym/sweat")]))
    return obj("GymUi", [stretch(), img(color="#22305E"), {"type": "GymUiController"},
                         {"type": "SweatMakeCounter"}, {"type": "SweatBonusCounter"}], [
        # From under the sweat panels down to the screen's bottom and out to its sides.
        obj("Floor", [rt((0, -90), (0, -180), anchor=(0, 0), anchor_max=(1, 1)), img("home/gym/floor")]),
        top(text("Title", "home_gym.title", (0, -58), (140, 22))),
        plate,
        sweat_num,
        top(button("ButtonHelp", (112, -86), (30, 30), "home/gym/help")),
        countdown(),
        bubble(),
        panel("HpUnit", "UnitHpAtk", "home/gym/icon_hp", "hp", (-64, -226), hp_atk_value()),
        panel("AtkUnit", "UnitHpAtk", "home/gym/icon_atk", "atk", (64, -226), hp_atk_value()),
        panel("TimeUnit", "UnitTime", "home/gym/icon_time", "time", (-64, -368), time_value()),
        panel("GymUnit", "UnitGym", "home/gym/icon_gym", "gym", (64, -368), gym_value()),
        level_text("levelUpAnimationL", -64),
        level_text("levelUpAnimationR", 64),
        top(animated("levelUpAnimationG", (0, -260), (200, 120), {"levelup": "home/gym/gym_level_up"},
                     [obj("Group", [rt((0, 0), (200, 120)), {"type": "CanvasGroup"}], [
                         image("Burst", (0, 0), (120, 120), "home/gym/gym_burst"),
                         text("Txt", "home_gym.gym_level_up", (0, -2), (190, 24))])])),
        top(animated("GetBonusEffect", (0, -86), (96, 60), {"get": "home/gym/bonus_get"},
                     [obj("Group", [rt((0, 0), (96, 60)), {"type": "CanvasGroup"}], [
                         image("Splash", (0, 0), (96, 60), "home/gym/splash")])])),
        popup(),
        {"name": "AdNotReadyYet", "template": "widgets/ad_not_ready_yet", "position": [0, 40]},
    ])
