#!/usr/bin/env python3
"""Plays the same headless runs with two builds of the game and compares what they drew.

    scripts/compare_screens.py BEFORE_SKYBAT AFTER_SKYBAT OUT_DIR

Each run gets a fresh data folder with the same saved state. The screenshots of the title,
map, bat selection, match, result and gym are compared pixel by pixel, the traces byte by
byte. For each differing picture the count of differing pixels, their bounding box and the
largest channel difference are printed and a picture of the differences (red) is written
next to the screenshots. Exits 1 when anything differs.
"""
import os
import sqlite3
import struct
import subprocess
import sys
import zlib

SIZE = "540x960"
CLOCK = "2026-12-26T09:00:00"
SAVE = [("firstPlay", 1), ("numShowTutorial", 3), ("coin", 500), ("stamina", 5)]
# Stages cleared, so that the gym is open.
CLEARED = [("stageList", "1,1,1,1,1,1,1,1,1,1,1,0"), ("stageRevenge3List", "0,0,0")]

# name: (frames, input script, {frame: screenshot name}, saved texts)
RUNS = {
    "flow": (4700,
             "on scene name=MapScene +60 click Canvas/MapUi/StageDetail/ButtonPlayBall\n"
             "on scene name=GameScene +120 click ButtonPlayBall\n"
             "on anim method=TimingBest1 +0 tap 135 400\n"
             "on match_end +900 tap 135 325\n"
             "on match_end +1300 tap 135 307\n",
             {30: "title", 110: "map", 349: "bat", 1500: "match", 3400: "result",
              4600: "home"}, []),
    "gym": (300, "on scene name=MapScene +60 click UiHud/SafeArea/Fotter/ButtonGym\n",
            {250: "gym"}, CLEARED),
    "bats": (300, "on scene name=MapScene +60 click UiHud/SafeArea/Fotter/ButtonWeapon\n",
             {250: "bats"}, CLEARED),
}


def seed(data_dir, texts):
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
               "value)")
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, 0, ?)", SAVE)
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, 2, ?)", texts)
    db.commit()
    db.close()


def play(binary, out_dir, name, frames, script, shots, texts):
    run_dir = os.path.join(out_dir, name)
    os.makedirs(run_dir, exist_ok=True)
    data = os.path.join(run_dir, "data")
    if os.path.exists(data):
        subprocess.run(["rm", "-rf", data], check=True)
    seed(data, texts)
    with open(os.path.join(run_dir, "input.txt"), "w") as f:
        f.write(script)
    cmd = [binary, "--headless", "--data-dir", data, "--frames", str(frames), "--clock", CLOCK,
           "--size", SIZE, "--input", os.path.join(run_dir, "input.txt"),
           "--trace", os.path.join(run_dir, "trace.jsonl")]
    for frame, shot in shots.items():
        cmd += ["--screenshot", f"{frame}:{os.path.join(run_dir, shot + '.png')}"]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return run_dir


def decode_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        b = f.read()
    assert b[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, w, h, kind = 8, b"", 0, 0, 0
    while at < len(b):
        n, t = struct.unpack(">I4s", b[at:at + 8])
        body = b[at + 8:at + 8 + n]
        if t == b"IHDR":
            w, h, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), f"{path}: unsupported PNG kind"
        elif t == b"IDAT":
            idat += body
        at += 12 + n
    bpp = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        ft = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ft == 1:
                line[i] = (line[i] + a) & 255
            elif ft == 2:
                line[i] = (line[i] + up) & 255
            elif ft == 3:
                line[i] = (line[i] + ((a + up) >> 1)) & 255
            elif ft == 4:
                p = a + up - c
                pa, pb, pc = abs(p - a), abs(p - up), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (up if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        prev = line
        if bpp == 3:
            rgba = bytearray()
            for x in range(w):
                rgba += line[x * 3:x * 3 + 3] + b"\xff"
            line = rgba
        rows.append(bytes(line))
    return w, h, rows


def write_png(path, w, h, rows):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    raw = b"".join(b"\x00" + r for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def compare(a_path, b_path, diff_path):
    """None when the pictures are the same, else a line saying how they differ."""
    with open(a_path, "rb") as f1, open(b_path, "rb") as f2:
        if f1.read() == f2.read():
            return None
    wa, ha, ra = decode_png(a_path)
    wb, hb, rb = decode_png(b_path)
    if (wa, ha) != (wb, hb):
        return f"size {wa}x{ha} against {wb}x{hb}"
    count, worst = 0, 0
    x0, y0, x1, y1 = wa, ha, -1, -1
    out = []
    for y in range(ha):
        la, lb = ra[y], rb[y]
        line = bytearray()
        for x in range(wa):
            pa, pb = la[x * 4:x * 4 + 4], lb[x * 4:x * 4 + 4]
            if pa != pb:
                count += 1
                worst = max(worst, max(abs(p - q) for p, q in zip(pa, pb)))
                x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
                line += b"\xff\x00\x00\xff"
            else:
                g = (pa[0] + pa[1] + pa[2]) // 6
                line += bytes((g, g, g, 255))
        out.append(bytes(line))
    if count == 0:
        return None
    write_png(diff_path, wa, ha, out)
    return (f"{count} pixels differ in ({x0},{y0})-({x1},{y1}), largest channel difference "
            f"{worst}; see {diff_path}")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    before, after, out = sys.argv[1:]
    same = True
    for name, run in RUNS.items():
        a = play(before, os.path.join(out, "before"), name, *run)
        b = play(after, os.path.join(out, "after"), name, *run)
        with open(os.path.join(a, "trace.jsonl"), "rb") as f1, \
                open(os.path.join(b, "trace.jsonl"), "rb") as f2:
            if f1.read() != f2.read():
                print(f"{name}: the traces differ")
                same = False
        for shot in run[2].values():
            why = compare(os.path.join(a, shot + ".png"), os.path.join(b, shot + ".png"),
                          os.path.join(out, f"diff_{shot}.png"))
            print(f"{name}/{shot}: " + ("identical" if why is None else why))
            same = same and why is None
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
