#!/usr/bin/env bash
# Start-up benchmark: the game against a bare Qt window of the same client size (500 x 378),
# started alternately N times each under one Xvfb of our own, each until its first frame
# is on screen.
#
# The game is not touched: pionnade_startup_probe (tests/bench/startup_probe.cpp) starts
# each program and watches the X server, polling every millisecond for the program's
# viewable window and then for the centre pixel of that window to leave the root's black:
# Qt gives its windows no background, so that pixel changes only when the program's first
# painted frame arrives. It then closes the window as a window manager would and reads the
# program's peak resident memory (ru_maxrss) when it ends.
#
# Usage: tools/startup-bench.sh [BUILD_DIR] [N]     (defaults: build, 10)
# Goals (reported, not enforced): start-up within 1.2x of the bare window, peak memory
# within 1.25x.
set -uo pipefail

BUILD=${1:-build}
N=${2:-10}
GAME=$BUILD/pionnade
BARE=$BUILD/tests/bench/pionnade_bare_window
PROBE=$BUILD/tests/bench/pionnade_startup_probe

die() {
    echo "startup-bench: $*" >&2
    exit 1
}
for f in "$GAME" "$BARE" "$PROBE"; do
    [ -x "$f" ] || die "missing $f: build first (cmake --build $BUILD)"
done
command -v Xvfb >/dev/null || die "Xvfb is not installed (Debian package xvfb)"
[[ $N =~ ^[1-9][0-9]*$ ]] || die "N must be a positive number"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-startup.XXXXXX")
XVFB_PID=
cleanup() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# An X server of our own on the first free display of :40 to :49, with a black root.
for d in 40 41 42 43 44 45 46 47 48 49; do
    [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] && continue
    Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp -br >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$d" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ -e "/tmp/.X11-unix/X$d" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        export DISPLAY=":$d"
        break
    fi
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
done
[ -n "$XVFB_PID" ] || die "could not start Xvfb on any display from :40 to :49"
export QT_QPA_PLATFORM=xcb
# A session's private runtime folder, as a desktop gives one.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start of a program: "FIRST_FRAME_MS PEAK_RSS_KB".
measure() {
    local out
    out=$("$PROBE" --size 500x378 -- "$1" 2>"$WORK/probe.err") ||
        die "$(basename "$1") did not show its first frame: $(cat "$WORK/probe.err") $out"
    [[ $out =~ first_frame_ms=([0-9.]+).*peak_rss_kb=([0-9]+).*exit=([0-9]+) ]] ||
        die "unexpected probe output: $out"
    [ "${BASH_REMATCH[3]}" = 0 ] || die "$(basename "$1") exited with status ${BASH_REMATCH[3]}"
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "Display $DISPLAY, $N starts of each, alternating (one warm-up start each first)"
measure "$GAME" >/dev/null
measure "$BARE" >/dev/null
printf '%4s %14s %14s %8s %14s %14s\n' run "game ms" "bare ms" ratio "game KiB" "bare KiB"
: >"$WORK/runs"
for ((k = 1; k <= N; k++)); do
    read -r game_ms game_kb < <(measure "$GAME") || exit 1
    read -r bare_ms bare_kb < <(measure "$BARE") || exit 1
    ratio=$(awk -v a="$game_ms" -v b="$bare_ms" 'BEGIN {printf "%.3f", a / b}')
    printf '%4d %14s %14s %8s %14s %14s\n' "$k" "$game_ms" "$bare_ms" "$ratio" "$game_kb" "$bare_kb"
    echo "$game_ms $bare_ms $ratio $game_kb $bare_kb" >>"$WORK/runs"
done

col() { awk -v c="$1" '{print $c}' "$WORK/runs"; }
game_med=$(col 1 | median)
bare_med=$(col 2 | median)
ratio_med=$(col 3 | median)
game_peak=$(col 4 | sort -n | tail -n 1)
bare_peak=$(col 5 | sort -n | tail -n 1)
mem_ratio=$(awk -v a="$game_peak" -v b="$bare_peak" 'BEGIN {printf "%.3f", a / b}')
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "MISSED"}'; }

echo
echo "First frame, median: game $game_med ms, bare window $bare_med ms"
echo "Start-up ratio (median of the paired ratios): ${ratio_med}x   goal <= 1.2x   $(verdict "$ratio_med" 1.2)"
echo "Peak memory (largest of the runs): game $game_peak KiB, bare window $bare_peak KiB"
echo "Peak memory ratio: ${mem_ratio}x   goal <= 1.25x   $(verdict "$mem_ratio" 1.25)"
