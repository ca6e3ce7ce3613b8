"""The bat screen template: the tile strip and the detail panel."""

from ui import animated, button, digit, image, img, obj, rt, stretch, text  # noqa: F401

# Left-to-right order of the tiles in the strip.
ORDER = [1, 2, 3, 4, 5, 6, 13, 7, 8, 11, 9, 10, 12]
TILE_STEP = 76
# The strip is as wide as the screen and its content one screen plus the run of the tiles, so
# the scroll's ends centre the first and last tile at any width.
RUN_W = TILE_STEP * (len(ORDER) - 1)

# Per-bat gauge colours (HP, ATK, CRI, PRT tints of one hue per bat).
GAUGE = ["#E63946", "#FF8C42", "#FFC83D", "#8BD17C", "#4CC9F0", "#5BC0EB", "#7BDC6B",
         "#FFD23F", "#FF6F3C", "#4CC9F0", "#F28FB0", "#B06FD8", "#FFE14D"]


def tile(bat, place):
    x = TILE_STEP * place - RUN_W / 2
    effects = [
        animated("lockOpenAnimation", (0, 0), (64, 84), {"lockOpen": "home/weapon/lock_open"},
                 [obj("Group", [rt((0, 0), (64, 84)), {"type": "CanvasGroup"}], [
                     image("Burst", (0, 4), (64, 64), "home/weapon/burst"),
                     image("Lock", (0, 4), (40, 44), "home/weapon/lock_open")])]),
        animated("levelUpAnimation", (0, 0), (64, 84), {"levelup": "home/weapon/levelup"},
                 [obj("Group", [rt((0, 0), (64, 84)), {"type": "CanvasGroup"}], [
                     image("Burst", (0, 4), (64, 64), "home/weapon/burst"),
                     image("Arrow", (0, 0), (28, 34), "home/weapon/up_arrow")])]),
        animated("powerUpAnimation", (0, 0), (64, 84), {"levelup": "home/weapon/powerup"},
                 [obj("Group", [rt((0, 0), (64, 84)), {"type": "CanvasGroup"}], [
                     image("Rainbow", (0, 4), (64, 64), "home/weapon/rainbow_burst")])]),
    ]
    return obj(f"Bat{bat}", [rt((x, -52), (64, 84), anchor=(0.5, 1)), img("home/weapon/tile", raycast=True),
                             {"type": "Button"}, {"type": "WeaponUnitController"}], [
        image("selectedLight", (0, 0), (76, 96), "home/weapon/tile_light", active=False),
        image("Picture", (0, 0), (56, 72), f"home/weapon/bat_{bat}"),
        image("selectedArrow", (0, 36), (18, 12), "home/weapon/arrow", active=False),
    ] + effects)


def strip():
    tiles = [tile(bat, place) for place, bat in enumerate(ORDER)]
    return obj("WeaponScroll", [rt((0, -48), (0, 104), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                                img(color="#1B2340", alpha=0.35, raycast=True),
                                {"type": "ScrollView", "content": "WeaponScroll/Content"},
                                {"type": "WeaponScrollController"}], [
        obj("Content", [rt((0, 0), (RUN_W, 0), anchor=(0, 0), anchor_max=(1, 1), pivot=(0, 1))],
            tiles)])


def lv_unit():
    pips = [image(f"LvGauge{k}", (-6 + 11 * k, 0), (10, 14), "home/weapon/pip") for k in range(1, 11)]
    empty = [image(f"Pip{k}", (-6 + 11 * k, 0), (10, 14), "home/weapon/pip_empty")
             for k in range(1, 11)]
    return obj("LvUnit", [rt((0, -46), (234, 22), anchor=(0.5, 1)), {"type": "CanvasGroup"},
                          {"type": "WeaponLvUnitController"}], [
        text("LvLabel", "home_weapon.lv", (-66, 0), (30, 16)),
        digit("LvNum1", (-37, 0), 12, 16),
        image("LvNum10", (-31, 0), (12, 16), "widgets/num_0", active=False),
    ] + empty + pips + [
        image("LvGaugeRainbow", (54.5, 0), (110, 14), "home/weapon/rainbow", active=False),
        image("LvGaugePowerUp2", (104, 10), (18, 18), "home/weapon/power2", active=False),
    ])


def gauge(kind, bat, digits):
    color = GAUGE[bat - 1]
    return obj(f"{kind}Gauge{bat}", [rt((-6, 0), (110, 12)), img("home/weapon/gauge_track"),
                                     {"type": "Slider", "min": 0, "max": 1, "value": 0,
                                      "interactable": False,
                                      "fill": f"WeaponDetail/{kind}Unit/{kind}Gauge{bat}/Fill"},
                                     {"type": f"Status{kind}GaugeController"}], [
        obj("Fill", [rt(size=(0, 0), anchor=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                     img("home/weapon/gauge_fill", color)]),
    ] + digits)


def stat_unit(kind, label, y):
    def digits_for():
        if kind == "Hp":
            return [digit(f"HpNum{p}", (62 + 10 * i, 0)) for i, p in
                    enumerate((10000, 1000, 100, 10, 1))]
        if kind == "Atk":
            return [digit(f"AtkNum{p}", (62 + 10 * i, 0)) for i, p in enumerate((100, 10, 1))]
        if kind == "Cri":
            return [digit("CriNum10", (62, 0)), image("CriNumDot", (69.5, 0), (5, 14), "home/weapon/dot"),
                    digit("CriNum01", (77, 0)), digit("CriNum1", (72, 0))]
        return [digit("PrtNum", (62, 0))]
    gauges = [gauge(kind, bat, digits_for()) for bat in range(1, 14)]
    return obj(f"{kind}Unit", [rt((0, y), (234, 22), anchor=(0.5, 1)), {"type": "CanvasGroup"},
                               {"type": f"Weapon{kind}UnitController"}],
               [image("Label", (-92, 0), (40, 18), "home/weapon/label",
                      children=[text("Txt", f"home_weapon.{label}", (0, 1), (34, 12))])] + gauges)


def price_digits(count, color=None):
    places = [1, 10, 100, 1000, 10000, 100000, 1000000][:count]
    return [digit(f"NumCoin{p}", (58 - 9 * i, -2), 9, 13, color=color) for i, p in enumerate(places)]


def action(name, label, sprite, live, places=6):
    children = [text("Txt", f"home_weapon.{label}", (-38, 0), (78, 16)),
                image("Coin", (8, -1), (14, 14), "widgets/icon_coin")] + price_digits(places)
    comps = [{"type": "ButtonWeaponController"}]
    if live:
        return button(name, (0, -234), (170, 44), sprite, children, comps, active=False)
    return obj(name, [rt((0, -234), (170, 44), anchor=(0.5, 1)), img(sprite)] + comps,
               children, active=False)


def notice(name, key):
    return image(name, (0, -234), (180, 40), "home/weapon/notice", active=False,
                 children=[text("Txt", f"home_weapon.{key}", (0, 1), (166, 16))])


def detail():
    names = [text(f"WeaponName{n}", f"home_weapon.name_{n}", (0, 0), (180, 24), active=False)
             for n in range(1, 14)]
    top = lambda o: (o["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]}), o)[1]
    actions = [
        top(action("ButtonBuy", "buy", "ui/button_main", True)),
        top(action("ButtonBuyDisable", "buy", "ui/button_disabled", False)),
        top(action("ButtonLevelUp", "level_up", "ui/button_main", True)),
        top(action("ButtonLevelUpDisable", "level_up", "ui/button_disabled", False)),
        top(action("ButtonEvolution", "power_up", "ui/button_secondary", True)),
        top(action("ButtonEvolutionDisable", "power_up", "ui/button_disabled", False)),
        top(action("ButtonEvolution2", "power_up2", "ui/button_secondary", True, 7)),
        top(action("ButtonEvolution2Disable", "power_up2", "ui/button_disabled", False, 7)),
        top(notice("LevelMax", "level_max")),
        top(notice("PowerMax", "power_max")),
        top(notice("PowerMax2", "power_max2")),
        top(notice("Day7", "day7")),
    ]
    return obj("WeaponDetail", [rt((0, -158), (254, 264), anchor=(0.5, 1), pivot=(0.5, 1)),
                                img("home/weapon/detail_panel"), {"type": "CanvasGroup"},
                                {"type": "WeaponDetailController"}], [
        obj("WeaponName", [rt((0, -20), (180, 24), anchor=(0.5, 1)), {"type": "WeaponNameController"}],
            names),
        lv_unit(),
        stat_unit("Hp", "hp", -78),
        stat_unit("Atk", "atk", -104),
        stat_unit("Cri", "cri", -130),
        stat_unit("Prt", "prt", -156),
        obj("Explain", [rt((0, -188), (230, 34), anchor=(0.5, 1)), img("text:home_weapon.explain"),
                        {"type": "TxtController", "key": "home_weapon.explain"},
                        {"type": "CanvasGroup"}]),
    ] + actions)


def screen():
    return obj("WeaponUi", [stretch(), img(color="#22305E"), {"type": "WeaponUiController"}], [
        obj("SkyBand", [rt((0, -40), (0, 124), anchor=(0, 1), pivot=(0.5, 1), anchor_max=(1, 1)),
                        img(color="#3A4D8F")]),
        strip(),
        detail(),
    ])
