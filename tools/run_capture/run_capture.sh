#!/bin/sh
# Refactors must not change what a player sees: capture every headless run's trace and
# screenshots that the test suite makes, then compare two captures byte for byte.
#   tools/run_capture/run_capture.sh capture OUT [BUILD]    (BUILD defaults to build/dev)
#   tools/run_capture/run_capture.sh compare BEFORE AFTER
set -eu
cmd=${1:-}
case "$cmd" in
capture)
    out=$(realpath -m "$2")
    build=${3:-build/dev}
    rm -rf "$out"
    mkdir -p "$out/runs"
    rm -rf "$build/screenshots"
    SKYBAT_RUN_CAPTURE="$out/runs" ctest --test-dir "$build" -j"${JOBS:-6}" --output-on-failure \
        >"$out/ctest.log" 2>&1 || echo "run_capture: ctest failed, see $out/ctest.log" >&2
    # Tests that draw without the runner keep their pictures beside the build.
    if [ -d "$build/screenshots" ]; then cp -r "$build/screenshots" "$out/screenshots"; fi
    echo "captured $(find "$out/runs" -name 'trace.jsonl' | wc -l) traces and" \
        "$(find "$out" -name '*.png' | wc -l) screenshots in $out"
    ;;
compare)
    before=$2 after=$3
    (cd "$before" && find runs screenshots -type f 2>/dev/null | sort) >/tmp/run_capture_b.$$
    (cd "$after" && find runs screenshots -type f 2>/dev/null | sort) >/tmp/run_capture_a.$$
    status=0
    if ! diff /tmp/run_capture_b.$$ /tmp/run_capture_a.$$ >/dev/null; then
        echo "run_capture: the captured files differ:"
        diff /tmp/run_capture_b.$$ /tmp/run_capture_a.$$ || true
        status=1
    fi
    # These tests run on the real clock on purpose (the saved "lastTime" follows it): their traces
    # change from one run to the next whatever the code.
    wall_clock="TitleFlowTest.ARequiredUpdateHoldsTheGameAtTheTitleAndNoAnswerNeverDoes
TitleFlowTest.LaterLaunchGoesHomeAboutOneSecondAfterLoading"
    differ=0
    while read -r f; do
        test_name=$(echo "$f" | cut -d/ -f2)
        if echo "$wall_clock" | grep -qx "$test_name"; then continue; fi
        if [ -f "$after/$f" ] && ! cmp -s "$before/$f" "$after/$f"; then
            echo "differs: $f"
            differ=$((differ + 1))
        fi
    done </tmp/run_capture_b.$$
    [ "$differ" -eq 0 ] || status=1
    skipped=$(echo "$wall_clock" | while read -r t; do grep -c "^runs/$t/" /tmp/run_capture_b.$$; done |
        paste -sd+ | bc)
    echo "compared $(grep -c 'trace.jsonl$' /tmp/run_capture_b.$$) traces and" \
        "$(grep -c '\.png$' /tmp/run_capture_b.$$) screenshots ($skipped files of the real-clock" \
        "tests not compared): $differ differ"
    rm -f /tmp/run_capture_b.$$ /tmp/run_capture_a.$$
    exit $status
    ;;
*)
    sed -n 2,6p "$0" >&2
    exit 2
    ;;
esac
