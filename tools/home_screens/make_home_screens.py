#!/usr/bin/env python3
"""Writes the bat screen's and the gym's content under assets/: sprites, clips, templates, the
fixture scenes that stand in for the home shell, and their strings; the scenes and clips are
written in the content layout (by the built formatter, or the one given).

    python3 tools/home_screens/make_home_screens.py [build/dev/skybat_content_format]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

import art  # noqa: E402
import content_layout  # noqa: E402
import clips  # noqa: E402
import gym_screen  # noqa: E402
import texts  # noqa: E402
import weapon_screen  # noqa: E402
from ui import button, image, img, obj, rt, stretch, text  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


WRITTEN = []


def write(rel, content):
    path = os.path.normpath(os.path.join(ASSETS, rel))
    if rel.startswith(("scenes/", "clips/")):
        WRITTEN.append(path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if not isinstance(content, str):
        content = json.dumps(content, ensure_ascii=False, indent=1) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def header():
    return obj("Header", [rt((0, -6), (150, 32), anchor=(0.5, 1), pivot=(0.5, 1)),
                          img("widgets/plate")], [
        image("CoinIcon", (-60, 2), (22, 22), "widgets/icon_coin"),
        {"name": "CoinView", "template": "widgets/coin_view", "position": [69, 2]},
    ])


def fixture(name, screen_template, canvas_extra, driver):
    return {"name": f"fixtures/{name}", "objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 240, "background": "#22305E", "main": True},
            {"type": "CameraController"}]},
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager"}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas", "sortingOrder": 0},
            {"type": "CanvasScaler", "referenceResolution": [270, 480], "match": 0},
            {"type": "TabletCanvas"}], "children": [
            {"name": screen_template[1], "template": screen_template[0]}] + canvas_extra + [header()]},
        driver,
    ]}


WEAPON_SEED = {
    "coin": 30000,
    "firstPlay": 1,
    "language": 1,
    "lastBat": 1,
    "batList": "3,10,0,10,10,0,0,0,0,0,1,1,0",
    "batEvolutionList": "0,1,0,2,2,0,0,0,0,0,1,1,0",
    "batEvolutionList2": "0,0,0,1,2,0,0,0,0,0,1,1,0",
}

GYM_FIRST_SEED = {"coin": 3000, "firstPlay": 1, "language": 1, "stageList": "1,1,1,0,9,9,9,9,9,9,9,9"}
GYM_TRAINED_SEED = {"coin": 200000, "firstPlay": 1, "language": 1, "stageList": "1,1,1,1,1,0,9,9,9,9,9,9",
                    "isGymNew": 1, "sweat": 20000, "gymLvHp": 20, "gymLvAtk": 99,
                    "gymLvTime": 5, "gymLvGym": 37}



def gym_fixture(name, seed):
    leave = button("ButtonLeave", (0, 22), (120, 36), "ui/button_secondary",
                   [text("Txt", "home_gym.away", (0, 2), (90, 16))])
    leave["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    away = obj("AwayScreen", [stretch(), img(color="#3A4D8F", raycast=True)], [
        image("Field", (0, -90), (270, 180), color="#3FAE4A"),
        text("Title", "home_gym.away", (0, 120), (120, 24)),
        button("ButtonReturn", (0, 0), (170, 44), "ui/button_main",
               [text("Txt", "home_gym.back", (0, 3), (150, 18))]),
    ], active=False)
    window = obj("GymInfoWindow", [stretch(), img(color="#000000", alpha=0.6, raycast=True)], [
        image("Window", (0, 0), (230, 220), "home/gym/window", children=[
            text("Title", "home_gym.info_title", (0, 84), (200, 22)),
            image("Icon", (-70, 40), (36, 34), "home/gym/icon_gym"),
            image("Drop", (70, 40), (16, 20), "home/gym/sweat"),
            text("Line1", "home_gym.info_1", (0, 10), (210, 15)),
            text("Line2", "home_gym.info_2", (0, -10), (210, 15)),
            text("Line3", "home_gym.info_3", (0, -30), (210, 15)),
            text("Line4", "home_gym.info_4", (0, -50), (210, 15)),
            button("ButtonClose", (0, -84), (120, 40), "ui/button_main",
                   [text("Txt", "home_gym.close", (0, 3), (80, 18))]),
        ])], active=False)
    driver = {"name": "GymFixture", "components": [{
        "type": "GymFixtureDriver", "screen": "Canvas/GymUi", "coinView": "Canvas/Header/CoinView",
        "window": "Canvas/GymInfoWindow", "away": "Canvas/AwayScreen", "leave": "Canvas/ButtonLeave",
        "seed": seed}]}
    scene = fixture(name, ("home/gym", "GymUi"), [away, leave], driver)
    # The window opens over everything, the header included.
    scene["objects"][3]["children"].append(window)
    return scene


def main():
    for address, body in art.sprites().items():
        write(f"sprites/{address}.svg", body)
    for name, c in clips.CLIPS.items():
        write(f"clips/{name}.json", c)
    write("scenes/templates/home/weapon.json", weapon_screen.screen())
    write("scenes/templates/home/gym.json", gym_screen.screen())
    weapon_driver = {"name": "WeaponFixture", "components": [{
        "type": "WeaponFixtureDriver", "screen": "Canvas/WeaponUi",
        "coinView": "Canvas/Header/CoinView", "seed": WEAPON_SEED}]}
    write("scenes/fixtures/weapon.json",
          fixture("weapon", ("home/weapon", "WeaponUi"), [], weapon_driver))
    write("scenes/fixtures/gym.json", gym_fixture("gym", GYM_FIRST_SEED))
    write("scenes/fixtures/gym_trained.json", gym_fixture("gym_trained", GYM_TRAINED_SEED))
    for area, langs in texts.tables().items():
        for lang, table in langs.items():
            write(f"text/{area}/{lang}.json", table)
    content_layout.lay_out(WRITTEN, sys.argv[1] if len(sys.argv) > 1 else None)


if __name__ == "__main__":
    main()
