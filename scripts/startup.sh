#!/bin/sh
# Time to the first shown title frame in a window, as the program logs it ("start-up: ...").
#   scripts/startup.sh [RUNS] [PROGRAM]
# Each run starts the program three times: on a fresh data folder (a first launch), on the
# folder that launch left (a later launch), and on a scene of nothing but a camera (the floor:
# SDL's video, window and renderer and one cleared frame). Without a display it runs under one
# virtual X server. Prints every breakdown line and the median of each kind. Build the release
# build first.
set -eu
RUNS=${1:-10}
PROGRAM=${2:-build/release/skybat}
[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM (cmake --build --preset release)" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ] && [ -z "${SKYBAT_STARTUP_INNER:-}" ]; then
    exec env SKYBAT_STARTUP_INNER=1 xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$RUNS" "$PROGRAM"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/content/scenes"
cat >"$work/content/scenes/StartupFloor.json" <<'JSON'
{"name": "StartupFloor", "objects": [{"name": "Main Camera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "orthographicSize": 240, "background": "#22305E", "main": true}]}]}
JSON
for i in $(seq "$RUNS"); do
    rm -rf "$work/data"
    for kind in first later floor; do
        set -- --frames 1 --data-dir "$work/data"
        [ "$kind" = floor ] && set -- "$@" --assets "$work/content" --scene StartupFloor
        line=$("$PROGRAM" "$@" 2>&1 | grep 'start-up:' || true)
        echo "$kind: $line"
        echo "$line" | sed -n 's/.*shown after \([0-9.]*\) s.*/\1/p' >>"$work/$kind"
    done
done
for kind in first later floor; do
    n=$(wc -l <"$work/$kind")
    [ "$n" -gt 0 ] || { echo "$kind launch: no start-up line" >&2; exit 1; }
    median=$(sort -n "$work/$kind" | sed -n "$(((n + 1) / 2))p")
    echo "$kind launch: median $median s over $n runs"
done
uptime
