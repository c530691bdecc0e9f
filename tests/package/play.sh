#!/usr/bin/env bash
# scripts/play builds the game alone: configured with the options scripts/play gives its
# build folder, the default build makes the program, its data files and documentation, and
# no test, benchmark or test helper.
# Usage: play.sh SOURCE_DIR
set -euo pipefail
SRC=$(cd "${1:?usage: play.sh SOURCE_DIR}" && pwd)
read -r -a options < <(sed -n 's|^scripts/build build-play ||p' "$SRC/scripts/play")
[ ${#options[@]} -gt 0 ] || { echo "FAIL: no 'scripts/build build-play' line in scripts/play" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake -S "$SRC" -B "$dir" -G Ninja "${options[@]}" >/dev/null
commands=$(ninja -C "$dir" -t commands all)
grep -q -- '-o pionnade ' <<<"$commands" || { echo "FAIL: the default build does not link the program" >&2; exit 1; }
if extra=$(grep -oE 'pionnade_(tests|bench|xprobe|resgen|startup_probe|bare_window|sound_probe)[^ ]*' <<<"$commands" | sort -u) &&
    [ -n "$extra" ]; then
    echo "FAIL: scripts/play would also build: $extra" >&2
    exit 1
fi
echo "scripts/play (${options[*]}) builds $(grep -c . <<<"$commands") commands, the game alone"
