#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 5), all at once.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds=${1:-5}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target skybat_fuzz
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(csv_tables save_codec clip catalog input_script scene sprite_svg store_loader)

# The seed corpus: the shipped content, plus a few written encodings.
seed() {
  case "$1" in
    csv_tables) echo assets/Csv/*.csv ;;
    clip) echo assets/clips/*.json ;;
    catalog) echo assets/catalog.json ;;
    scene) find assets/scenes -name '*.json' ;;
    sprite_svg) find assets/sprites -name '*.svg' ;;
    store_loader) python3 fuzz/store_seeds.py build/fuzz/seeds/store_loader && echo build/fuzz/seeds/store_loader/* ;;
    *) echo fuzz/seeds/"$1"/* ;;
  esac
}

pids=()
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  cp -n $(seed "$t") "$corpus"/ 2>/dev/null || true
  # Content long enough to nest past every bound; saves and tables stay short.
  case "$t" in
    scene|clip|catalog) max_len=1048576 ;;
    store_loader) max_len=262144 ;;
    *) max_len=65536 ;;
  esac
  ( cd build/fuzz && ./fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=$max_len -print_final_stats=1 corpus/"$t" >"fuzz_$t.log" 2>&1 ) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -E '^stat::number_of_executed_units' build/fuzz/fuzz_$t.log | awk '{print $2}') runs," \
      "$(grep -oE 'cov: [0-9]+' build/fuzz/fuzz_$t.log | tail -1)"
  else
    echo "fuzz_$t FAILED; see build/fuzz/fuzz_$t.log" >&2
    status=1
  fi
done
exit $status
