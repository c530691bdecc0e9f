#!/usr/bin/env bash
# Start-up under valgrind's callgrind: the instructions the game and the fair anchor run
# from their start to the end of their first frame (the first QBackingStore::flush, when
# the window's pixels go to the X server), under an Xvfb of our own. Instruction counts do
# not depend on the machine's load, unlike times: a change of a few per cent shows.
#
# Usage: tests/bench/startup-callgrind.sh [BUILD_DIR] [TOP]     (defaults: build, 25)
# Prints each program's instructions to its first frame, their ratio, and the TOP functions
# of the game by inclusive cost; the profiles stay in $PIONNADE_CALLGRIND_DIR when it is set
# (for callgrind_annotate or kcachegrind). The X server takes the first free display of
# $PIONNADE_BENCH_DISPLAYS (default "95 96 97 98 99").
set -uo pipefail

BUILD=${1:-build}
TOP=${2:-25}
DISPLAYS=${PIONNADE_BENCH_DISPLAYS:-95 96 97 98 99}
GAME=$BUILD/pionnade
ANCHOR=$BUILD/tests/bench/pionnade_fair_anchor

die() {
    echo "startup-callgrind: $*" >&2
    exit 1
}
for f in "$GAME" "$ANCHOR"; do
    [ -x "$f" ] || die "missing $f: build first (cmake --build $BUILD)"
done
for tool in Xvfb valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-callgrind.XXXXXX")
OUT=${PIONNADE_CALLGRIND_DIR:-$WORK}
mkdir -p "$OUT"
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

for d in $DISPLAYS; do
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
[ -n "$XVFB_PID" ] || die "could not start Xvfb on any display of: $DISPLAYS"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# profile NAME PROGRAM: runs the program under callgrind until its first frame is dumped,
# then ends it; prints the profile's file.
profile() {
    local name=$1 program=$2 pid
    rm -f "$OUT/$name".*
    valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$OUT/$name.%p" "$program" >"$WORK/$name.log" 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
        [ -s "$OUT/$name.$pid.1" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -s "$OUT/$name.$pid.1" ] || die "$name showed no frame under callgrind: $(tail -5 "$WORK/$name.log")"
    echo "$OUT/$name.$pid.1"
}
instructions() { sed -n 's/^summary: *//p' "$1"; }

game=$(profile game "$GAME") || exit 1
anchor=$(profile anchor "$ANCHOR") || exit 1
g=$(instructions "$game")
a=$(instructions "$anchor")
echo "Instructions to the first frame: game $g, anchor $a, ratio $(awk -v g="$g" -v a="$a" 'BEGIN {printf "%.3f", g / a}')x"
echo
echo "The game's costliest functions, inclusive:"
callgrind_annotate --inclusive=yes --threshold=100 "$game" 2>/dev/null |
    sed -n '/^ *Ir/,$p' | sed -n "3,$((TOP + 2))p"
