#!/bin/sh
# The content the Python generators write is committed; this reruns every generator on a scratch
# copy of assets/ and tools/ and fails on any difference, so a hand edit of a generated file (or
# a generator change without its output) is caught. It also keeps assets/GENERATED.txt, the list
# of generated files and the generator of each.
#   tools/generated.sh check FORMATTER     (FORMATTER: build/<preset>/skybat_content_format)
#   tools/generated.sh list FORMATTER      rewrites assets/GENERATED.txt
set -eu
mode=$1
formatter=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/skybat_generated.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/assets" "$root/tools" "$scratch/"
rm -f "$scratch/assets/GENERATED.txt"
list="$scratch/list"
: >"$list"
for g in tools/home_screens/make_home_screens.py tools/hud_art/make_hud_art.py \
    tools/map_scene/make_map_scene.py tools/match_ui/gen_match_ui.py tools/result_templates.py; do
    touch "$scratch/.before"
    sleep 1  # written files must be newer than the mark
    (cd "$scratch" && SKYBAT_CONTENT_FORMAT="$formatter" python3 "$g" >/dev/null) || {
        echo "generated: $g failed" >&2
        exit 1
    }
    (cd "$scratch" && find assets -type f -newer .before | sort | sed "s|\$| $g|") >>"$list"
done
{
    echo "# Written by the generators in tools/ (path, generator): change the generator and rerun it."
    sort "$list"
} >"$scratch/GENERATED.txt"
case "$mode" in
list)
    cp "$scratch/GENERATED.txt" "$root/assets/GENERATED.txt"
    echo "wrote assets/GENERATED.txt ($(sort "$list" | wc -l) files)"
    ;;
check)
    status=0
    if ! diff -r -q -x GENERATED.txt "$root/assets" "$scratch/assets"; then
        echo "generated: the files above differ from what their generators write;" \
            "rerun the generator rather than editing its output" >&2
        status=1
    fi
    if ! diff -u "$root/assets/GENERATED.txt" "$scratch/GENERATED.txt"; then
        echo "generated: assets/GENERATED.txt is out of date (tools/generated.sh list ...)" >&2
        status=1
    fi
    exit $status
    ;;
*)
    sed -n 2,7p "$0" >&2
    exit 2
    ;;
esac
