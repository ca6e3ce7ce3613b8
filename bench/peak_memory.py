#!/usr/bin/env python3
"""Peak memory (maximum resident set, /usr/bin/time -v) of whole runs of one or more builds.

    bench/peak_memory.py [--repeat N] [--window] SKYBAT [SKYBAT...]

Runs are interleaved across the builds (so that the machine's load falls on each alike) and
the median of N (default 3) is printed per run and build in MiB, with the load average. Each
run gets a fresh data folder with the same saved state. --window adds a windowed match under
Xvfb (SDL_AUDIODRIVER=dummy).
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

# The same saved state as the screen comparison's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from compare_screens import seed  # noqa: E402

MATCH = "120 click ButtonPlayBall\non match_end +300 quit\n"

# name: (seeded, extra options, input script)
RUNS = {
    "title, 2 frames": (False, ["--frames", "2"], None),
    "title, frame 1 drawn": (False, ["--frames", "2", "--screenshot", "1:{dir}/t.png"], None),
    "match": (True, ["--scene", "GameScene", "--frames", "30000"], MATCH),
    "match, frame 1500 drawn":
        (True, ["--scene", "GameScene", "--frames", "30000", "--screenshot", "1500:{dir}/m.png"],
         MATCH),
}
WINDOW = ("window match", (True, ["--scene", "GameScene", "--frames", "30000"], MATCH))


def peak_kib(binary, run, headless):
    seeded, extra, script = run
    with tempfile.TemporaryDirectory() as d:
        data = os.path.join(d, "data")
        if seeded:
            seed(data, [])
        cmd = ["/usr/bin/time", "-v", binary, "--data-dir", data, "--clock",
               "2026-12-26T09:00:00"]
        if headless:
            cmd.append("--headless")
        cmd += [a.replace("{dir}", d) for a in extra]
        if script:
            with open(os.path.join(d, "input.txt"), "w") as f:
                f.write(script)
            cmd += ["--input", os.path.join(d, "input.txt")]
        env = dict(os.environ)
        if not headless:
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + cmd
            env["SDL_AUDIODRIVER"] = "dummy"
        p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           text=True)
        m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
        if p.returncode != 0 or not m:
            sys.exit(f"{binary}: run failed ({p.returncode})\n{p.stderr[-2000:]}")
        return int(m.group(1))


def main():
    args = sys.argv[1:]
    repeat, window = 3, False
    while args and args[0].startswith("--"):
        if args[0] == "--repeat":
            repeat = int(args[1])
            args = args[2:]
        elif args[0] == "--window":
            window = True
            args = args[1:]
        else:
            sys.exit(__doc__)
    if not args:
        sys.exit(__doc__)
    runs = list(RUNS.items()) + ([WINDOW] if window else [])
    print(f"load average before: {os.getloadavg()[0]:.2f}")
    for name, run in runs:
        got = {b: [] for b in args}
        for _ in range(repeat):
            for b in args:
                got[b].append(peak_kib(b, run, name != WINDOW[0]))
        cells = "  ".join(f"{statistics.median(v) / 1024:6.1f}" for v in got.values())
        print(f"{name:28s} {cells}  MiB (load {os.getloadavg()[0]:.2f})")
    for i, b in enumerate(args):
        print(f"column {i + 1}: {b}")


if __name__ == "__main__":
    main()
