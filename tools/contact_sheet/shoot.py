#!/usr/bin/env python3
"""Shoots every screen of the game at the three screen shapes and tiles each screen's shapes
into one contact sheet.

    tools/contact_sheet/shoot.py SKYBAT OUT_DIR [SCREEN...]

Each run plays headless on a fresh data folder seeded with its saved state; the pictures land in
OUT_DIR/<shape>/<screen>.png and the sheets in OUT_DIR/sheet_<screen>.png (ImageMagick's
`convert`, when it is installed). With SCREEN names only those runs are played.
"""
import os
import shutil
import sqlite3
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import compare_screens  # noqa: E402  (the PNG reader and writer)

SHAPES = ["540x960", "540x1170", "768x1024"]
CLOCK = "2026-12-26T09:00:00"
HOME = {"firstPlay": 1, "numShowTutorial": 3, "numShowTutorialMap": 2, "isReview": 1,
        "coin": 43210, "stamina": 5}
MATCH = {"firstPlay": 1, "numShowTutorial": 3, "coin": 1000}
PARALLEL = dict(MATCH, firstPlayParallel=1, numShowTutorialParallel=3, isParallel=1,
                parallelLastStage=3, parallelLastBatR=2, parallelLastBatL=4)
CLEARED = {"stageList": "4,4,4,4,4,1,0,9,9,9,9,9", "lastDifficultyList": "1,1,1,1,1,1,1,1,1,1,1",
           "batList": "2,3,1,1,0,0,0,0,0,0,1,1,0"}
FOOTER = "UiHud/SafeArea/Fotter/"
SWEET = "on anim method=TimingBest1 +2 tap 135 300\n"
PLAY = "on scene name=GameScene +120 click ButtonPlayBall\n"
RUN_PLAY = ("on run_start +120 click ButtonPlayBall\n"
            "on run_bat_broken +90 try click ButtonPlayBall\n"
            "on run_next_stage +120 click ButtonPlayBall\n")


def after(frames, verb):
    return f"on scene name=MapScene +{frames} {verb}\n"


# name: (first scene, saved integers, saved texts, frames, script, {frame: picture})
SCREENS = {
    "title": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 30, "", {12: "title"}),
    "opening": ("TitleScene", {}, {}, 1300, "", {30: "opening_a", 800: "opening_b", 1250: "opening_c"}),
    "home": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 260, "", {250: "home"}),
    "map_detail": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 260,
                   after(60, "tap 27 156"), {250: "map_detail"}),
    "map_parallel": ("TitleScene", dict(HOME, isParallel=1, parallelLastStage=3, lastStage=12),
                     dict(CLEARED, stageList="4,4,4,4,4,4,4,4,4,4,4,0",
                          parallelStageList="1,1,0,9,9,9,9,9,9,9"), 260, "",
                     {250: "map_parallel"}),
    "challenge_detail": ("TitleScene", dict(HOME, lastStage=11),
                         dict(CLEARED, stageList="4,4,4,4,4,4,4,4,4,4,1,9",
                              highScoreList="0,0,0,12345"), 260, "", {250: "challenge_detail"}),
    "ranking": ("TitleScene", dict(HOME, lastStage=11),
                dict(CLEARED, stageList="4,4,4,4,4,4,4,4,4,4,1,9", nickName="Batter 77",
                     highScoreList="12345,0,0,0"), 400,
                after(60, "click Canvas/MapUi/StageDetail/MissionRevenge/ButtonRanking"),
                {380: "ranking"}),
    "bats": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 300,
             after(60, "click " + FOOTER + "ButtonWeapon"), {280: "bats"}),
    "gym": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 300,
            after(60, "click " + FOOTER + "ButtonGym") +
            "on home_window window=WindowGym action=open +30 click UiWindow/WindowGym/ButtonClose\n",
            {280: "gym"}),
    "gym_help": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 360,
                 after(60, "click " + FOOTER + "ButtonGym") +
                 after(160, "click Canvas/GymUi/ButtonHelp"), {340: "gym_help"}),
    "missions": ("TitleScene", dict(HOME, lastStage=6), dict(CLEARED, missionList="1"), 300,
                 after(60, "click " + FOOTER + "ButtonMission"), {280: "missions"}),
    "daily": ("TitleScene", dict(HOME, lastStage=6, dayGotDailyReward=2),
              dict(CLEARED, dateGotDailyReward="2026-12-25T08:00:00",
                   dateNextDailyReward="2026-12-26T00:00:00"), 300,
              after(60, "click Canvas/MapUi/ButtonDailyReward"), {280: "daily"}),
    "settings": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 300,
                 after(60, "click " + FOOTER + "ButtonSetting"), {280: "settings"}),
    "quit": ("TitleScene", dict(HOME, lastStage=6), CLEARED, 300, after(60, "back"),
             {280: "quit"}),
    "bat_select": ("GameScene", dict(MATCH, lastStage=3, lastBat=2), CLEARED, 300, "",
                   {280: "bat_select"}),
    "bat_select_parallel": ("GameScene", PARALLEL, CLEARED, 300, "",
                            {280: "bat_select_parallel"}),
    "match": ("GameScene", dict(MATCH, lastStage=3, lastBat=2), CLEARED, 4200, PLAY + SWEET,
              {700: "match", 4000: "result_win"}),
    "match_lose": ("GameScene", dict(MATCH, lastStage=9, lastBat=1), CLEARED, 3000,
                   PLAY + "on match_no_more_balls +90 click UiWindow/WindowNoMoreBalls/ButtonClose\n",
                   {}),
    "match_parallel": ("GameScene", PARALLEL, CLEARED, 1200, PLAY + SWEET,
                       {700: "match_parallel"}),
    "revenge": ("GameScene", dict(MATCH, isRevenge3=1, lastStageRevenge3=1, lastBat=2),
                CLEARED, 10600, SWEET + RUN_PLAY + "on run_end +420 click ButtonNext\n",
                {900: "revenge_match", 9900: "revenge_result", 10500: "revenge_board"}),
}


def seed(data, ints, texts):
    os.makedirs(data, exist_ok=True)
    if not ints and not texts:
        return
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
               "value)")
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, 0, ?)", ints.items())
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, 2, ?)", texts.items())
    db.commit()
    db.close()


def shoot(binary, out, name, shape, extra_shots):
    scene, ints, texts, frames, script, shots = SCREENS[name]
    shots = {**shots, **extra_shots}
    work = os.path.join(out, "runs", shape, name)
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    seed(data, ints, texts)
    with open(os.path.join(work, "input.txt"), "w") as f:
        f.write(script)
    pictures = os.path.join(out, shape)
    os.makedirs(pictures, exist_ok=True)
    cmd = [binary, "--headless", "--data-dir", data, "--frames", str(frames), "--clock", CLOCK,
           "--size", shape, "--scene", scene, "--input", os.path.join(work, "input.txt"),
           "--trace", os.path.join(work, "trace.jsonl")]
    for frame, shot in shots.items():
        cmd += ["--screenshot", f"{frame}:{os.path.join(pictures, shot + '.png')}"]
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        print(f"{shape} {name}: exit {r.returncode}\n{r.stderr[-2000:]}", file=sys.stderr)
    return list(shots.values())


def half(w, h, rows):
    """The picture at half size, each pixel the mean of a 2 x 2 block."""
    out = []
    for y in range(0, h - 1, 2):
        a, b = rows[y], rows[y + 1]
        line = bytearray()
        for x in range(0, (w - 1) * 4 - 3, 8):
            for c in range(4):
                line.append((a[x + c] + a[x + 4 + c] + b[x + c] + b[x + 4 + c] + 2) >> 2)
        out.append(bytes(line))
    return w // 2, h // 2, out


def sheet(out, picture):
    """The picture's shapes side by side at half size, tops aligned, on grey."""
    tiles = [os.path.join(out, s, picture + ".png") for s in SHAPES]
    tiles = [half(*compare_screens.decode_png(t)) for t in tiles if os.path.exists(t)]
    if not tiles:
        return
    gap = 12
    grey = b"\x80\x80\x80\xff"
    width = sum(t[0] for t in tiles) + gap * (len(tiles) + 1)
    height = max(t[1] for t in tiles) + 2 * gap
    rows = []
    for y in range(height):
        line = bytearray(grey * gap)
        for w, h, r in tiles:
            line += r[y - gap] if 0 <= y - gap < h else grey * w
            line += grey * gap
        rows.append(bytes(line))
    compare_screens.write_png(os.path.join(out, f"sheet_{picture}.png"), width, height, rows)


# Pictures taken some frames after the first trace event of a kind, for the views whose timing
# depends on the play.
AFTER_EVENT = {
    "match": {"match_end": [(40, "win_view")]},
    "match_lose": {"match_no_more_balls": [(60, "window_no_more_balls")],
                   "match_end": [(60, "lose_view"), (700, "result_lose")]},
}


def shots_from_trace(out, shape, name):
    import json
    wanted = dict(AFTER_EVENT.get(name, {}))
    if not wanted:
        return {}
    shots = {}
    with open(os.path.join(out, "runs", shape, name, "trace.jsonl")) as f:
        for line in f:
            j = json.loads(line)
            for offset, picture in wanted.pop(j["event"], []):
                shots[j["frame"] + offset] = picture
    return shots


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    binary, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    names = sys.argv[3:] or list(SCREENS)
    pictures = set()
    for name in names:
        for shape in SHAPES:
            got = shoot(binary, out, name, shape, {})
            found = shots_from_trace(out, shape, name)
            if found:
                got += shoot(binary, out, name, shape, found)
            pictures.update(got)
    for p in sorted(pictures):
        sheet(out, p)


if __name__ == "__main__":
    main()
