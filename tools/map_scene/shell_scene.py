"""The home shell's part of the home scene: the HUD (header, footer, footer hints, the black
transition and the runner), the window layer and the fixed views of each screen, with their
pictures, clips and strings. make_map_scene.py puts them into the scene."""

import map_art as art

SPR = "home/shell/"
OUT = art.OUT

FOOTER_H = 56
FOOTER_Y = -240 + FOOTER_H / 2
TAB_W, TAB_H = 50, 46
TAB_X = {"Battle": -108, "Weapon": -54, "Gym": 0, "Mission": 54, "Setting": 108}


def rt(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), amin=None, amax=None):
    return {"type": "RectTransform", "anchorMin": list(amin or anchor), "anchorMax": list(amax or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "size": list(size)}


def full():
    return rt((0, 0), amin=(0, 0), amax=(1, 1))


def obj(name, comps=(), children=(), active=True):
    o = {"name": name, "components": list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def image(name, sprite, size, pos=(0, 0), active=True, raycast=False, extra=(), children=(), **kw):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(kw)
    return obj(name, [rt(size, pos), c] + list(extra), children, active)


def text(name, key, size, pos=(0, 0), active=True, extra=()):
    return image(name, "text:" + key, size, pos, active, preserveAspect=True, extra=extra)


def body_text(name, key, size, pos=(0, 0)):
    """A window's own words: the white text image tinted to the outline colour, which reads on
    the cream plate."""
    return image(name, "text:" + key, size, pos, preserveAspect=True, color=OUT)


def button(name, sprite, size, pos, children=(), active=True, extra=()):
    return image(name, sprite, size, pos, active, raycast=True,
                 extra=[{"type": "Button"}] + list(extra), children=children)


def group(alpha=1):
    return {"type": "CanvasGroup", "alpha": alpha}


# ----- HUD

def header(stamina_gauge, stamina_count):
    coin = [image("CoinPlate", SPR + "coin_plate", (96, 24), (-78, 0)),
            image("CoinIcon", "widgets/icon_coin", (18, 18), (-115, 0)),
            {"name": "CoinView", "template": "widgets/coin_view", "position": [-34, 0], "scale": [0.6, 0.6, 1]}]
    return obj("Header", [rt((270, 36), (0, -18), anchor=(0.5, 1)), {"type": "HeaderController"}],
               [image("band", SPR + "header_band", (270, 36))] + coin + [stamina_gauge, stamina_count])


def tab_face(icon, caption):
    return [image("icon", icon, (24, 24), (0, 6)), text("caption", caption, (46, 12), (0, -14))]


def tab_button(name, sprite, icon, caption, pos, active=True, kids=()):
    return button(name, sprite, (TAB_W, TAB_H), pos, tab_face(icon, caption) + list(kids), active)


def tab_image(name, sprite, icon, caption, pos, active=True, kids=(), extra=()):
    return image(name, sprite, (TAB_W, TAB_H + 4), (pos[0], pos[1] + 3), active, extra=extra,
                 children=[image("icon", icon, (26, 26), (0, 7)),
                           text("caption", caption, (46, 12), (0, -14))] + list(kids))


def footer_tutorial():
    veil = image("BlackAlphaHud", None, (270, 480), (0, 240 - FOOTER_H / 2), raycast=True,
                 color="#000000", extra=[group()])
    # The lit copies lie exactly over the tabs they point at: the plain Bats tab, the raised locked
    # gym tab.
    lit_weapon = image("ButtonWeaponImage", SPR + "tab_lit", (TAB_W, TAB_H), (TAB_X["Weapon"], 0), extra=[group()],
                       children=tab_face(SPR + "icon_bat", "home_shell.tab_bats"))
    hint_weapon = image("TutorialWeapon", SPR + "hint_left", (172, 48), (-20, 60), extra=[group()],
                        children=[text("caption", "home_shell.hint_bats", (156, 18), (0, 4))])
    lit_gym = tab_image("ButtonGymDisable", SPR + "tab_disabled", "home/gym/icon_gym", "home_shell.tab_gym",
                        (TAB_X["Gym"], -3), extra=[group()], kids=[image("lock", "home/map/icon_lock", (12, 15), (15, 14))])
    hint_gym = image("TutorialGym", SPR + "hint_mid", (200, 48), (0, 60), extra=[group()],
                     children=[text("caption", "home_shell.hint_gym", (184, 18), (0, 4))])
    return obj("FooterTutorial", [rt((270, FOOTER_H)), group(), {"type": "FooterTutorial"}],
               [veil, lit_weapon, hint_weapon, lit_gym, hint_gym])


def footer():
    alert = lambda: image("Alert", SPR + "badge_alert", (16, 16), (18, 16), active=False)
    # Covers the screens while they change; the tabs above it stay live.
    wipe = obj("Wipe", [rt((270, 480), (0, 240 - FOOTER_H / 2)), group(0)],
               [image("fill", None, (270, 480), raycast=True, color="#22305E"),
                image("ball", SPR + "wipe_ball", (72, 72), (0, 20))], active=False)
    kids = [
        wipe,
        image("bar", SPR + "footer_bar", (270, FOOTER_H)),
        tab_button("ButtonBattle", SPR + "tab", SPR + "icon_map", "home_shell.tab_map", (TAB_X["Battle"], 0)),
        tab_image("ButtonBattleOn", SPR + "tab_on", SPR + "icon_map", "home_shell.tab_map", (TAB_X["Battle"], 0)),
        tab_button("ButtonWeapon", SPR + "tab", SPR + "icon_bat", "home_shell.tab_bats", (TAB_X["Weapon"], 0)),
        tab_image("ButtonWeaponOn", SPR + "tab_on", SPR + "icon_bat", "home_shell.tab_bats", (TAB_X["Weapon"], 0)),
        tab_button("ButtonGym", SPR + "tab", "home/gym/icon_gym", "home_shell.tab_gym", (TAB_X["Gym"], 0),
                   kids=[image("New", SPR + "badge_new", (26, 12), (14, 19), active=False,
                               children=[text("caption", "home_shell.new", (22, 9))])]),
        tab_image("ButtonGymOn", SPR + "tab_on", "home/gym/icon_gym", "home_shell.tab_gym", (TAB_X["Gym"], 0)),
        tab_image("ButtonGymDisable", SPR + "tab_disabled", "home/gym/icon_gym", "home_shell.tab_gym",
                  (TAB_X["Gym"], -3), kids=[image("lock", "home/map/icon_lock", (12, 15), (15, 14))]),
        tab_button("ButtonMission", SPR + "tab", SPR + "icon_mission", "home_shell.missions", (TAB_X["Mission"], 0),
                   kids=[alert()]),
        tab_button("ButtonMissionParallel", SPR + "tab_parallel", SPR + "icon_mission", "home_shell.missions",
                   (TAB_X["Mission"], 0), active=False, kids=[alert()]),
        tab_button("ButtonSetting", SPR + "tab", SPR + "icon_setting", "home_shell.settings", (TAB_X["Setting"], 0)),
        footer_tutorial(),
    ]
    return obj("Fotter", [rt((270, FOOTER_H), (0, FOOTER_H / 2), anchor=(0.5, 0)),
                          {"type": "Animator", "states": {"Transition": "home/shell/footer_transition"}},
                          {"type": "FooterController"}], kids)


def runner():
    return image("runAnimation", SPR + "runner", (56, 56), (240, 0), active=False,
                 extra=[{"type": "Animator", "states": {"run": "home/shell/runner_run"}, "default": "run"}])


def hud(stamina_gauge, stamina_count):
    transition = obj("Transition", [full(), {"type": "Image", "color": "#000000"},
                                    {"type": "Animator", "states": {
                                        "out": {"clip": "title/transition_out"}, "in": {"clip": "title/transition_in"},
                                        "idle": {"clip": "title/transition_idle"},
                                        "loading": {"clip": "title/transition_loading"},
                                        "InInner": {"clip": "title/transition_in_inner"},
                                        "OutInner": {"clip": "title/transition_out_inner"}}, "default": "idle"},
                                    {"type": "TransitionBlackController"}], active=False)
    safe = obj("SafeArea", [full()], [footer(), header(stamina_gauge, stamina_count)])
    return obj("UiHud", [{"type": "Canvas", "sortingOrder": 10},
                         {"type": "CanvasScaler", "referenceResolution": [270, 480], "match": 0},
                         {"type": "TabletCanvas"}, {"type": "UiHudController"}],
               [safe, transition, runner()])


# ----- windows

def close_x(pos):
    return button("ButtonClose", SPR + "button_close", (28, 28), pos)


def window(name, component, h, title_key, body, buttons):
    kids = [image("panel", SPR + "window_panel", (236, h)),
            image("ribbon", SPR + "window_ribbon", (180, 30), (0, h / 2 - 4),
                  children=[text("title", title_key, (164, 18), (0, 2))])] + body + buttons
    return obj(name, [rt((236, h)), group(), {"type": component}], kids)


def text_button(name, sprite, key, pos, size=(100, 40), caption_h=18):
    return button(name, sprite, size, pos, [text("caption", key, (size[0] - 20, caption_h), (0, 2))])


# The bats of each power-up group, shown on the notice.
POWERUP_GROUPS = ((1, 2, 3, 4, 5), (6, 7, 8, 13), (9, 10))


def powerup_window(name, body_key):
    pictures = []
    for g, bats in enumerate(POWERUP_GROUPS, 1):
        step = 36
        x0 = -step * (len(bats) - 1) / 2
        kids = [image("burst", "home/weapon/burst", (150, 150), (0, 0))]
        kids += [image(f"bat{b}", f"home/weapon/bat_{b}", (32, 42), (x0 + step * i, 0)) for i, b in enumerate(bats)]
        kids += [image("arrow", "home/weapon/up_arrow", (20, 24), (x0 + step * (len(bats) - 1) + 22, 14))]
        pictures.append(obj(f"Bat{g}", [rt((200, 70), (0, 22))], kids, active=g == 1))
    return window(name, "WindowPowerup", 210, "home_shell.powerup_title",
                  pictures + [body_text("body", body_key, (210, 16), (0, -30))],
                  [close_x((106, 93)), text_button("ButtonOk", "ui/button_main", "home_shell.ok", (0, -72), (120, 40))])


# ----- the ranking window and its name prompt

def label(name, size, pos=(0, 0), font=11, color="#1B2340", align="center", outline=False):
    """A text the player or the board writes (names), not a translated caption."""
    return obj(name, [rt(size, pos), {"type": "Text", "text": "", "fontSize": font, "align": align,
                                      "valign": "middle", "outline": outline, "color": color,
                                      "raycastTarget": False}])


def digit(name, pos, scale, active=True):
    return image(name, "widgets/num_0", (16 * scale, 22 * scale), pos, active,
                 extra=[{"type": "NumberController", "NumWidth": 16 * scale, "Num1Width": 11 * scale,
                         "NumHeight": 22 * scale}])


SCORE_PLACES = ("ScoreNum1", "ScoreNum10", "ScoreNum100", "ScoreComma1", "ScoreNum1000", "ScoreNum10000",
                "ScoreNum100000", "ScoreComma2", "ScoreNum1000000", "ScoreNum10000000", "ScoreNum100000000")


def score_frame(size, pos, scale, plate=SPR + "rank_score_box"):
    """HighScoreNum: nine digits, ones on the right, a separator before each group of three."""
    step = 16 * scale * 0.72
    x = size[0] / 2 - 6 - step / 2
    kids = []
    for n in SCORE_PLACES:
        if "Comma" in n:
            x += step * 0.2
            kids.append(image(n, "home/map/comma", (5 * scale * 1.4, 8 * scale * 1.4), (x, -5 * scale),
                              active=False))
            x -= step * 0.6
        else:
            kids.append(digit(n, (x, 0), scale, active=n == "ScoreNum1"))
            x -= step
    return image("ScoreFrame", plate, size, pos, extra=[{"type": "HighScoreNum"}], children=kids)


DIFFICULTY_KEYS = ("hard", "ex", "hell", "heaven")
ROW_H, ROWS, SCROLL_H = 30, 20, 270


def ranking_row(i):
    y = -ROW_H / 2 - (i - 1) * ROW_H
    plate = SPR + ("rank_row_top" if i <= 3 else "rank_row")
    place = obj("Place", [rt((22, 18), (-88, 0)), {"type": "Text", "text": str(i), "fontSize": 11,
                                                   "align": "center", "valign": "middle", "outline": False,
                                                   "color": "#22305E", "raycastTarget": False}])
    medal = [image("medal", SPR + f"rank_medal_{i}", (22, 22), (-88, 0))] if i <= 3 else []
    return obj(f"Rank{i}Unit", [rt((208, ROW_H - 3), (0, y), anchor=(0.5, 1)), {"type": "RankingScrollUnit"}],
               [image("plate", plate, (208, ROW_H - 3))] + medal + [place,
                label("NickName", (90, 18), (-24, 0), align="left"),
                score_frame((78, 20), (60, 0), 0.55)])


def ranking_window():
    h = 420
    diff = image("Difficulty", SPR + "rank_difficulty", (110, 24), (0, 174),
                 children=[text(f"Difficulty{k}", f"home_map.tab_{key}", (90, 16), (0, 1), active=k == 1)
                           for k, key in enumerate(DIFFICULTY_KEYS, 1)])
    rank_digits = [digit(f"RankNum{p}", (-52 + 12 * i, -11), 0.72, active=p == 10000)
                   for i, p in enumerate((10000, 1000, 100, 10, 1))]
    you = obj("YourRank", [rt((216, 66), (0, 122)), {"type": "YourRank"}],
              [image("plate", SPR + "rank_own", (216, 66)),
               text("caption", "home_shell.ranking_you", (40, 14), (-82, 16)),
               label("NameValue", (104, 18), (-8, 16), font=12, align="left"),
               text("rankCaption", "home_shell.ranking_rank", (30, 12), (-84, -11))] + rank_digits +
              [score_frame((92, 24), (54, -11), 0.62),
               button("ButtonRename", "ui/button_secondary", (52, 22), (76, 16),
                      [text("caption", "home_shell.rename", (42, 12), (0, 1))])])
    rows = [ranking_row(i) for i in range(1, ROWS + 1)]
    content = obj("Content", [rt((216, ROW_H * ROWS + 6), (0, 0), anchor=(0.5, 1), pivot=(0.5, 1))], rows)
    scroll = obj("RankingScroll", [rt((216, SCROLL_H), (0, -66)),
                                   {"type": "Image", "sprite": SPR + "rank_list", "raycastTarget": True},
                                   {"type": "ScrollView", "content": "./Content", "axis": "vertical", "clip": True,
                                    "elastic": True},
                                   {"type": "RankingScroll", "Content": "Content"}], [content])
    return window("WindowRanking", "WindowRanking", h, "home_shell.ranking_title",
                  [diff, you, text("listCaption", "home_shell.ranking_top", (120, 14), (0, 79)), scroll],
                  [close_x((106, h / 2 - 12))])


def name_window():
    h = 200
    field = image("InputField", "ui/input_box", (180, 32), (0, 2), raycast=True,
                  extra=[{"type": "InputField", "textComponent": "./Text", "placeholder": "./Placeholder",
                          "characterLimit": 16}],
                  children=[label("Placeholder", (164, 24), color="#9E9E9E", font=13, align="left"),
                            label("Text", (164, 24), font=13, align="left")])
    return window("WindowRankingSetName", "WindowRankingSetName", h, "home_shell.name_title",
                  [text("body", "home_shell.name_body", (200, 16), (0, 44)), field],
                  [close_x((106, h / 2 - 12)),
                   text_button("ButtonSet", "ui/button_main", "home_shell.set", (0, -58), (120, 40))])


def windows():
    # Compact: the pictures close under the ribbon, the lines and the button's word large.
    gym_lines = [body_text(f"Line{i}", f"home_gym.info_{i}", (214, 17), (0, 51 - 21 * i)) for i in range(1, 5)]
    gym = window("WindowGym", "WindowCloseOnly", 200, "home_gym.info_title",
                 [image("icon", "home/gym/icon_gym", (36, 34), (-16, 60)),
                  image("drop", "home/gym/sweat", (16, 20), (20, 60))] + gym_lines,
                 [text_button("ButtonClose", "ui/button_main", "home_shell.ok", (0, -70), (140, 44), 24)])
    error = window("WindowError", "WindowError", 170, "home_shell.error_title",
                   [image("icon", SPR + "icon_error", (34, 34), (0, 30)),
                    body_text("body", "home_shell.error_body", (200, 34), (0, -6))],
                   [close_x((106, 72)), text_button("ButtonOk", "ui/button_main", "home_shell.ok", (0, -56))])
    stars = [image(f"star{i}", "widgets/star", (24, 24), (-48 + 24 * i, 34)) for i in range(5)]
    rate = window("WindowRateGame", "WindowRategameController", 200, "home_shell.rate_title",
                  stars + [body_text("body", "home_shell.rate_body", (200, 16), (0, 4))],
                  [close_x((106, 88)), text_button("ButtonReview", "ui/button_main", "home_shell.rate_button",
                                                   (0, -50), (150, 44))])
    congrats = window("WindowCongratulations", "WindowRategameController", 220, "home_shell.congrats_title",
                      [image("trophy", SPR + "trophy_big", (60, 60), (0, 42)),
                       body_text("body", "home_shell.congrats_body", (200, 16), (0, -6)),
                       body_text("body2", "home_shell.rate_body", (200, 14), (0, -26))],
                      [close_x((106, 98)), text_button("ButtonReview", "ui/button_main", "home_shell.rate_button",
                                                       (0, -66), (150, 44))])
    quit_w = window("WindowQuit", "WindowNoticeController", 170, "home_shell.quit_title",
                    [body_text("body", "home_shell.quit_body", (200, 16), (0, 18))],
                    [close_x((106, 72)), text_button("ButtonNo", "ui/button_secondary", "home_shell.no", (-56, -40)),
                     text_button("ButtonYes", "ui/button_main", "home_shell.yes", (56, -40))])
    backdrop = lambda name: obj(name, [full(), {"type": "Image", "color": "#000000", "alpha": 0.6,
                                                "raycastTarget": True}, group()], active=False)
    loading = image("Loading", SPR + "loading_ball", (44, 44), (0, 0), active=False,
                    extra=[group(), {"type": "Animator", "states": {"spin": "home/shell/loading_spin"},
                                     "default": "spin"}, {"type": "SimpleAnimation"}])
    tpl = lambda name, path: {"name": name, "template": path, "active": False}
    kids = [backdrop("BlackAlpha")]
    for w in (gym, error, rate, congrats, ranking_window(), name_window()):
        w["active"] = False
        kids.append(w)
    kids += [tpl("WindowMission", "home/mission_window"), tpl("WindowMissionParallel", "home/mission_window_parallel"),
             tpl("WindowDailyReward", "home/daily_window")]
    quit_w["active"] = False
    over = [powerup_window("WindowPowerup", "home_shell.powerup_body"),
            powerup_window("WindowPowerup2", "home_shell.powerup2_body")]
    for w in over:
        w["active"] = False
    kids += [backdrop("BlackAlphaSecond")] + over + [tpl("WindowDailyRewardPresent", "home/daily_present"),
                                                     backdrop("BlackAlphaBeforeAd"), loading, quit_w]
    # The error window shows over the loading state's backdrop.
    kids.remove(error)
    kids.insert(kids.index(loading) + 1, error)
    return obj("UiWindow", [{"type": "Canvas", "sortingOrder": 20},
                            {"type": "CanvasScaler", "referenceResolution": [270, 480], "match": 0},
                            {"type": "TabletCanvas"}, {"type": "WindowUiController"}], kids)


# ----- fixed views: what stays on each screen while it shows

def fixed_views():
    # The world's caption takes its taps, so none reaches the map node under it.
    world = lambda name, plate, key: obj(name, [rt((270, 480), amin=(0, 0), amax=(1, 1))], [
        image("plate", SPR + plate, (76, 20), (-94, 146), raycast=True, children=[text("caption", key, (66, 12), (0, 1))])])
    return [world("MapFixedView", "world_earth", "home_shell.world_earth"),
            world("MapFixedViewParallel", "world_parallel", "home_shell.world_parallel"),
            obj("WeaponFixedView", [rt((270, 480), amin=(0, 0), amax=(1, 1))],
                [image("ground", SPR + "screen_ground", (270, 480))], active=False),
            obj("GymFixedView", [rt((270, 480), amin=(0, 0), amax=(1, 1))],
                [image("ground", SPR + "screen_ground_gym", (270, 480))], active=False)]


# ----- clips

def clips():
    return {
        "footer_transition": {"length": 0.6, "loop": False, "tracks": [
            {"path": "Wipe", "prop": "active", "keys": [[0, 1], [0.59, 1], [0.6, 0]]},
            {"path": "Wipe", "prop": "alpha", "keys": [[0, 0], [0.25, 1], [0.35, 1], [0.6, 0]]},
            {"path": "Wipe/ball", "prop": "rotation", "keys": [[0, 0], [0.6, -360]]},
            {"path": "Wipe/ball", "prop": "scale", "keys": [[0, 0.4, 0.4], [0.3, 1.1, 1.1], [0.6, 0.4, 0.4]]}],
            "events": [{"time": 0.3, "method": "OnShowTransition"}, {"time": 0.6, "method": "EndTransition"}]},
        "runner_run": {"length": 0.4, "loop": True, "tracks": [
            {"path": "", "prop": "rotation", "keys": [[0, -6], [0.2, 6], [0.4, -6]]},
            {"path": "", "prop": "scale", "keys": [[0, 1, 1], [0.1, 1.05, 0.93], [0.2, 1, 1], [0.3, 1.05, 0.93],
                                                     [0.4, 1, 1]]}], "events": []},
        "loading_spin": {"length": 1.0, "loop": True, "tracks": [
            {"path": "", "prop": "rotation", "keys": [[0, 0], [1.0, -360]]}], "events": []},
    }


# ----- pictures

def icon_map():
    return art.svg(24, 24, f'<ellipse cx="12" cy="19" rx="10" ry="4" fill="#3FAE4A" stroke="{OUT}" stroke-width="1.5"/>\n'
                           f'<rect x="8" y="4" width="2" height="15" fill="{OUT}"/>\n'
                           f'<path d="M10 4 L19 7.5 L10 11 Z" fill="#E63946" stroke="{OUT}" stroke-width="1.5" '
                           f'stroke-linejoin="round"/>\n<path d="M11 5.5 L15 7 L11 8 Z" fill="#F7A1A8"/>\n')


def icon_bat():
    return art.svg(24, 24, f'<path d="M19 3 Q22 3 21 6 L10 16 L8 14 L18 3.5 Z" fill="#C8935A" stroke="{OUT}" '
                           f'stroke-width="1.5" stroke-linejoin="round"/>\n'
                           f'<path d="M18.5 5 L12 12" stroke="#E3B784" stroke-width="1.5"/>\n'
                           f'<rect x="4" y="15" width="6" height="3.5" rx="1" fill="#E63946" stroke="{OUT}" '
                           f'stroke-width="1.5" transform="rotate(-45 7 16.7)"/>\n'
                           f'<circle cx="5" cy="19" r="3.5" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.5"/>\n'
                           f'<path d="M3 17.5 Q5 19 3.5 21" stroke="#E63946" stroke-width="1" fill="none"/>\n')


def icon_mission():
    star = "M12 2 L14.8 8.6 L22 9.2 L16.5 13.9 L18.2 21 L12 17.2 L5.8 21 L7.5 13.9 L2 9.2 L9.2 8.6 Z"
    return art.svg(24, 24, f'<path d="{star}" fill="#FFD23F" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
                           f'<path d="M12 5 L13.6 9.5 L11 9.8 Z" fill="#FFF0A8"/>\n')


def icon_setting():
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 10.5 if i % 2 == 0 else 8
        pts.append(f"{12 + r * math.cos(a):.2f},{12 + r * math.sin(a):.2f}")
    return art.svg(24, 24, f'<polygon points="{" ".join(pts)}" fill="#B0B7C3" stroke="{OUT}" stroke-width="1.5" '
                           f'stroke-linejoin="round"/>\n<circle cx="12" cy="12" r="3.5" fill="#22305E" '
                           f'stroke="{OUT}" stroke-width="1.5"/>\n<circle cx="10" cy="9" r="1.5" fill="#D5DAE1"/>\n')


def badge_alert():
    return art.svg(16, 16, f'<circle cx="8" cy="8" r="7" fill="#E63946" stroke="{OUT}" stroke-width="1.5"/>\n'
                           f'<rect x="7" y="3.5" width="2" height="6" rx="1" fill="#FFFFFF"/>\n'
                           f'<circle cx="8" cy="12" r="1.2" fill="#FFFFFF"/>\n')


def hint(w, h, tail_x):
    body = h - 10
    return art.svg(w, h, art.rrect(1, 1, w - 2, body - 2, 8, "#FFF6E6") +
                   f'<path d="M{tail_x - 7} {body - 2} L{tail_x} {h - 1} L{tail_x + 7} {body - 2} Z" fill="#FFF6E6" '
                   f'stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round"/>\n'
                   f'<rect x="{tail_x - 6}" y="{body - 4}" width="12" height="3" fill="#FFF6E6"/>\n')


def runner_art():
    # Drawn facing right, turned to face the way it runs (right to left).
    return art.svg(56, 56, '<g transform="translate(56 0) scale(-1 1)">\n' + runner_body() + '</g>\n')


def runner_body():
    return (f'<ellipse cx="28" cy="52" rx="14" ry="3" fill="{OUT}" opacity="0.3"/>\n'
                           f'<path d="M22 38 L16 49 M32 38 L38 48" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>\n'
                           f'<path d="M22 38 L16 49 M32 38 L38 48" stroke="#F5F0E6" stroke-width="3" stroke-linecap="round"/>\n'
                           f'<rect x="18" y="22" width="20" height="18" rx="6" fill="#E63946" stroke="{OUT}" stroke-width="2"/>\n'
                           f'<path d="M20 27 L36 27" stroke="#F7A1A8" stroke-width="2"/>\n'
                           f'<path d="M36 26 L48 10" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>\n'
                           f'<path d="M36 26 L48 10" stroke="#C8935A" stroke-width="3" stroke-linecap="round"/>\n'
                           f'<circle cx="28" cy="15" r="8" fill="#F5C99B" stroke="{OUT}" stroke-width="2"/>\n'
                           f'<path d="M20 14 Q20 6 28 6 Q36 6 36 14 L40 14 L40 16 L20 16 Z" fill="#E63946" '
                           f'stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>\n'
                           f'<circle cx="24" cy="18" r="1.3" fill="{OUT}"/>\n')


def ball(size):
    r = size / 2 - 2
    c = size / 2
    return art.svg(size, size, f'<circle cx="{c}" cy="{c}" r="{r}" fill="#FFFFFF" stroke="{OUT}" stroke-width="2"/>\n'
                               f'<path d="M{c - r * 0.55} {c - r * 0.8} Q{c - r * 0.1} {c} {c - r * 0.55} {c + r * 0.8}" '
                               f'stroke="#E63946" stroke-width="{max(1.5, size / 30):.1f}" fill="none"/>\n'
                               f'<path d="M{c + r * 0.55} {c - r * 0.8} Q{c + r * 0.1} {c} {c + r * 0.55} {c + r * 0.8}" '
                               f'stroke="#E63946" stroke-width="{max(1.5, size / 30):.1f}" fill="none"/>\n'
                               f'<circle cx="{c - r * 0.35}" cy="{c - r * 0.4}" r="{r * 0.18}" fill="#E8ECF2"/>\n')


def close_button():
    return art.svg(28, 28, f'<circle cx="14" cy="14" r="12" fill="#E63946" stroke="{OUT}" stroke-width="1.5"/>\n'
                           f'<path d="M9 9 L19 19 M19 9 L9 19" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n')


def icon_error():
    return art.svg(34, 34, f'<path d="M17 3 L32 30 L2 30 Z" fill="#FFD23F" stroke="{OUT}" stroke-width="1.5" '
                           f'stroke-linejoin="round"/>\n<rect x="15.5" y="11" width="3" height="11" rx="1.5" fill="{OUT}"/>\n'
                           f'<circle cx="17" cy="26" r="1.8" fill="{OUT}"/>\n')


def trophy_big():
    return art.svg(60, 60, f'<path d="M16 8 L44 8 L42 30 Q30 40 18 30 Z" fill="#FFD23F" stroke="{OUT}" stroke-width="2" '
                           f'stroke-linejoin="round"/>\n'
                           f'<path d="M16 12 Q6 12 8 20 Q10 27 18 28 M44 12 Q54 12 52 20 Q50 27 42 28" fill="none" '
                           f'stroke="{OUT}" stroke-width="2.5"/>\n'
                           f'<rect x="26" y="36" width="8" height="10" fill="#C99A12" stroke="{OUT}" stroke-width="2"/>\n'
                           f'<rect x="18" y="46" width="24" height="8" rx="2" fill="#FF8C42" stroke="{OUT}" stroke-width="2"/>\n'
                           f'<path d="M22 12 L22 24" stroke="#FFF0A8" stroke-width="3" stroke-linecap="round"/>\n')


def ground(sky, field):
    return art.svg(270, 480, f'<rect x="0" y="0" width="270" height="480" fill="{sky}"/>\n'
                             f'<path d="M0 330 Q135 300 270 330 L270 480 L0 480 Z" fill="{field}"/>\n')


def medal(fill, shade):
    return art.svg(22, 22, f'<path d="M6 1 L10 9 L12 9 L16 1 Z" fill="#E63946" stroke="{OUT}" stroke-width="1"/>\n'
                           f'<circle cx="11" cy="13" r="8" fill="{shade}" stroke="{OUT}" stroke-width="1.5"/>\n'
                           f'<circle cx="11" cy="12.4" r="6.4" fill="{fill}"/>\n')


def pictures():
    p = {
        "header_band": art.svg(270, 36, f'<rect x="0" y="0" width="270" height="34" fill="#1B2340" opacity="0.55"/>\n'
                                         f'<rect x="0" y="34" width="270" height="2" fill="#1B2340" opacity="0.3"/>\n'),
        "coin_plate": art.panel(96, 24, "#22305E", "#3A4D8F", "#141B36", r=9),
        "footer_bar": art.svg(270, FOOTER_H, f'<rect x="0" y="2" width="270" height="{FOOTER_H - 2}" fill="#22305E"/>\n'
                                              f'<rect x="0" y="0" width="270" height="3" fill="{OUT}"/>\n'
                                              f'<rect x="0" y="5" width="270" height="3" fill="#3A4D8F" opacity="0.7"/>\n'),
        "tab": art.panel(TAB_W, TAB_H, "#4CC9F0", "#A6E6F8", "#2A8FB0", r=8),
        "tab_parallel": art.panel(TAB_W, TAB_H, "#9D7BD8", "#D6C6F2", "#4B2E83", r=8),
        "tab_on": art.panel(TAB_W, TAB_H + 4, "#FF8C42", "#FFC08F", "#C45E1C", r=8),
        "tab_lit": art.panel(TAB_W, TAB_H, "#FFD23F", "#FFF0A8", "#C99A12", r=8),
        "tab_disabled": art.panel(TAB_W, TAB_H + 4, "#B0B7C3", "#D5DAE1", "#7D8594", r=8),
        "badge_alert": badge_alert(),
        "badge_new": art.panel(26, 12, "#E63946", "#F7A1A8", "#A3202B", r=5),
        "icon_map": icon_map(),
        "icon_bat": icon_bat(),
        "icon_mission": icon_mission(),
        "icon_setting": icon_setting(),
        "hint_left": hint(172, 48, 54),
        "hint_mid": hint(200, 48, 100),
        "wipe_ball": ball(72),
        "loading_ball": ball(44),
        "runner": runner_art(),
        "window_panel": art.window_plate(236, 220, "#FFF6E6", "#FFFFFF", "#D9A066", r=10),
        "window_ribbon": art.panel(180, 30, "#FF8C42", "#FFC08F", "#C45E1C", r=8),
        "button_close": close_button(),
        "icon_error": icon_error(),
        "trophy_big": trophy_big(),
        "world_earth": art.tag(76, 20, "#8BD17C"),
        "world_parallel": art.tag(76, 20, "#D6C6F2"),
        "screen_ground": ground("#2B3A6E", "#2E8A3A"),
        "screen_ground_gym": ground("#22305E", "#D9A066"),
        "rank_difficulty": art.panel(110, 24, "#9D7BD8", "#D6C6F2", "#4B2E83", r=8),
        "rank_own": art.panel(216, 66, "#FFD23F", "#FFF0A8", "#C99A12", r=9),
        "rank_list": art.svg(216, SCROLL_H, art.rrect(1, 1, 214, SCROLL_H - 2, 8, "#F3E3C8")),
        "rank_row": art.panel(208, ROW_H - 3, "#FFFFFF", "#FFFFFF", "#D9C4A0", r=6),
        "rank_row_top": art.panel(208, ROW_H - 3, "#FFF0C2", "#FFFBEA", "#E0B95A", r=6),
        "rank_score_box": art.panel(92, 24, "#22305E", "#3A4D8F", "#141B36", r=7),
    }
    for i, (fill, shade) in enumerate((("#FFD23F", "#C99A12"), ("#D5DAE1", "#7D8594"),
                                       ("#E3A46B", "#A8683A")), 1):
        p[f"rank_medal_{i}"] = medal(fill, shade)
    return p


TEXTS = {
    "tab_map": ("マップ", "Map", "地图", "지도", "地圖"),
    "tab_bats": ("バット", "Bats", "球棒", "배트", "球棒"),
    "tab_gym": ("ジム", "Gym", "健身房", "체육관", "健身房"),
    "missions": ("ミッション", "Missions", "任务", "미션", "任務"),
    "settings": ("設定", "Settings", "设置", "설정", "設定"),
    "new": ("NEW", "NEW", "新", "NEW", "新"),
    "hint_bats": ("ここでバットを強くしよう！", "Make your bats stronger here!", "在这里强化球棒！",
                  "여기서 배트를 강화하자!", "在這裡強化球棒！"),
    "hint_gym": ("ステージ3をクリアでジムが開くよ！", "Clear stage 3 to open the gym!", "通关第3关即可开放健身房！",
                 "스테이지 3을 클리어하면 체육관이 열려요!", "通關第3關即可開放健身房！"),
    "ok": ("OK", "OK", "确定", "확인", "確定"),
    "yes": ("はい", "Yes", "是", "예", "是"),
    "no": ("いいえ", "No", "否", "아니요", "否"),
    "quit_title": ("ゲーム終了", "Quit", "退出游戏", "게임 종료", "退出遊戲"),
    "quit_body": ("ゲームを終了しますか？", "Quit the game?", "要退出游戏吗？", "게임을 종료할까요?", "要退出遊戲嗎？"),
    "error_title": ("エラー", "Error", "错误", "오류", "錯誤"),
    "error_body": ("通信に失敗しました", "Could not connect. Try again later.", "通信失败，请稍后再试。",
                   "통신에 실패했어요. 나중에 다시 시도하세요.", "通訊失敗，請稍後再試。"),
    "rate_title": ("応援してね！", "Enjoying the game?", "喜欢这个游戏吗？", "게임이 즐거운가요?", "喜歡這個遊戲嗎？"),
    "rate_body": ("レビューで応援してください！", "Please leave us a review!", "请给我们评价吧！", "리뷰로 응원해 주세요!",
                  "請給我們評價吧！"),
    "rate_button": ("レビューする", "Rate it", "去评价", "리뷰하기", "去評價"),
    "congrats_title": ("おめでとう！", "Congratulations!", "恭喜！", "축하해요!", "恭喜！"),
    "congrats_body": ("全ステージクリア！", "You cleared every stage!", "全部关卡通关！", "모든 스테이지 클리어!",
                      "全部關卡通關！"),
    "powerup_title": ("パワーアップ解放！", "Power-up unlocked!", "强化已解锁！", "파워업 해금!", "強化已解鎖！"),
    "powerup_body": ("このバットをもっと強くできるよ！", "These bats can now power up!", "这些球棒现在可以强化了！",
                     "이 배트들을 더 강하게 할 수 있어요!", "這些球棒現在可以強化了！"),
    "powerup2_body": ("このバットを更に強くできるよ！", "These bats can power up once more!", "这些球棒可以再次强化了！",
                      "이 배트들을 한 번 더 강화할 수 있어요!", "這些球棒可以再次強化了！"),
    "ranking_title": ("ランキング", "Ranking", "排行榜", "랭킹", "排行榜"),
    "ranking_you": ("あなた", "You", "你", "나", "你"),
    "ranking_rank": ("順位", "Rank", "名次", "순위", "名次"),
    "ranking_top": ("トップ20", "Top 20", "前20名", "TOP 20", "前20名"),
    "rename": ("名前変更", "Rename", "改名", "이름 변경", "改名"),
    "name_title": ("ニックネーム", "Nickname", "昵称", "닉네임", "暱稱"),
    "name_body": ("ランキングに出す名前を決めてね", "Choose the name the ranking shows", "请输入排行榜上显示的名字",
                  "랭킹에 표시할 이름을 정하세요", "請輸入排行榜上顯示的名字"),
    "set": ("決定", "Set", "确定", "결정", "確定"),
    "world_earth": ("ちきゅう", "Earth", "地球", "지구", "地球"),
    "world_parallel": ("パラレル", "Parallel", "平行世界", "평행 세계", "平行世界"),
    # The error window's other messages: the saved state, a match that cannot load.
    "save_title": ("セーブデータ", "Saved data", "存档", "저장 데이터", "存檔"),
    "save_damaged": ("セーブデータの一部が壊れていました。\n残せた分を復元しました。",
                     "Some saved data was damaged.\nWhat could be kept was restored.",
                     "部分存档已损坏。\n已恢复能保留的部分。",
                     "저장 데이터 일부가 손상되었어요.\n남길 수 있는 부분을 복원했어요.",
                     "部分存檔已損壞。\n已還原能保留的部分。"),
    "save_not_kept": ("この端末には保存できません。\nゲームを終了すると失われます。",
                      "Progress cannot be saved here.\nIt ends when the game closes.",
                      "无法在此保存进度。\n关闭游戏后将会丢失。",
                      "이 기기에 저장할 수 없어요.\n게임을 끄면 사라져요.",
                      "無法在此儲存進度。\n關閉遊戲後將會遺失。"),
    "save_no_room": ("ストレージがいっぱいです。\n空きができしだい保存します。",
                     "The storage is full.\nProgress is saved once there is room.",
                     "存储空间已满。\n有空间后将保存进度。",
                     "저장 공간이 가득 찼어요.\n공간이 생기면 저장할게요.",
                     "儲存空間已滿。\n有空間後將儲存進度。"),
    "match_error": ("試合を読み込めませんでした。\nスタミナはもどしました。",
                    "The match could not be loaded.\nYour stamina was given back.",
                    "无法载入比赛。\n体力已退还。",
                    "경기를 불러오지 못했어요.\n스태미나는 돌려드렸어요.",
                    "無法載入比賽。\n體力已退還。"),
}
LANGS = ("ja", "en", "zh-Hans", "ko", "zh-Hant")


def texts():
    """{language code: {key: text}} for assets/text/home_shell/."""
    return {lang: {f"home_shell.{k}": v[i] for k, v in TEXTS.items()} for i, lang in enumerate(LANGS)}
