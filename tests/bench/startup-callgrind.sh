#!/usr/bin/env bash
# Start-up under valgrind's callgrind: the instructions the game and the fair anchor run
# from their start to the end of their first frame (the first QBackingStore::flush, when
# the window's pixels go to the X server), under an Xvfb of our own. Instruction counts do
# not depend on the machine's load, unlike times: a change of a few per cent shows.
#
# Usage: tests/bench/startup-callgrind.sh [BUILD_DIR] [TOP]     (defaults: build, 25)
# Prints each program's instructions to its first frame, their ratio against its goal
# (reported, not enforced: the game within 1.05x of the anchor), and the TOP functions
# of the game by inclusive cost; the profiles stay in $PIONNADE_CALLGRIND_DIR when it is set
# (for callgrind_annotate or kcachegrind). The X server takes the first free display of
# $PIONNADE_BENCH_DISPLAYS (default "95 96 97 98 99").
set -uo pipefail

BUILD=${1:-build}
TOP=${2:-25}
DISPLAYS=${PIONNADE_BENCH_DISPLAYS:-95 96 97 98 99}
GAME=$BUILD/pionnade
ANCHOR=$BUILD/tests/bench/pionnade_fair_anchor

# die, WORK, the X server
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" startup-callgrind "$DISPLAYS" "$GAME" "$ANCHOR" -- \
    valgrind callgrind_annotate
OUT=${PIONNADE_CALLGRIND_DIR:-$WORK}
mkdir -p "$OUT"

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
ratio=$(awk -v g="$g" -v a="$a" 'BEGIN {printf "%.3f", g / a}')
echo "Instructions to the first frame: game $g, anchor $a, ratio ${ratio}x"
echo "  goal <= 1.05x   $(awk -v r="$ratio" 'BEGIN {print (r <= 1.05) ? "met" : "MISSED"}')"
echo
echo "The game's costliest functions, inclusive:"
callgrind_annotate --inclusive=yes --threshold=100 "$game" 2>/dev/null |
    sed -n '/^ *Ir/,$p' | sed -n "3,$((TOP + 2))p"
