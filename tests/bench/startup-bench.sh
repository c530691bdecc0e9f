#!/usr/bin/env bash
# Start-up benchmark, under one Xvfb of our own with a black root window.
#
#  1. The game against the fair anchor (pionnade_fair_anchor: a plain Qt window of the
#     game's client size, 500 x 378, with a tool bar of five icon buttons, a drop-down
#     list with text and a label): time to the first painted frame, and peak memory.
#  2. The game with the largest history file it reads (just under the 1 MiB cap of text
#     files; a larger one is refused at once) against the same game with a 1 KB one: time
#     to the first painted frame.
#
# Each comparison starts the two programs alternately, PAIRS times each after one warm-up
# start each, and takes the median of the per-pair ratios, so that a change of the
# machine's load touches both programs of a pair alike. The spread printed is the
# interquartile range and the extremes of those ratios. The machine's load (1-minute
# average, as `uptime` prints it) is printed with every pair and summarised at the end.
#
# The programs are not touched: pionnade_startup_probe (startup_probe.cpp) starts each one
# and watches the X server, polling every millisecond for the program's viewable window
# and then for the centre pixel of that window to leave the root's black: Qt gives its
# windows no background, so that pixel changes only when the program's first painted frame
# arrives. It then closes the window as a window manager would and reads the program's
# peak resident memory (ru_maxrss) when it ends.
#
# Usage: tests/bench/startup-bench.sh [BUILD_DIR] [PAIRS]     (defaults: build, 21)
# The X server takes the first free display of $PIONNADE_BENCH_DISPLAYS (default
# "90 91 92 93 94"), so that it never meets the end-to-end test's.
# Goals (reported, not enforced): start-up and peak memory each within 1.05x of the
# anchor; start-up with the 1 MiB history within 1.02x of start-up with the 1 KB one.
set -uo pipefail

BUILD=${1:-build}
PAIRS=${2:-21}
DISPLAYS=${PIONNADE_BENCH_DISPLAYS:-90 91 92 93 94}
GAME=$BUILD/pionnade
ANCHOR=$BUILD/tests/bench/pionnade_fair_anchor
PROBE=$BUILD/tests/bench/pionnade_startup_probe

[[ $PAIRS =~ ^[1-9][0-9]*$ ]] || {
    echo "startup-bench: PAIRS must be a positive number" >&2
    exit 1
}
# die, WORK, the X server, copy_game
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" startup-bench "$DISPLAYS" "$GAME" "$ANCHOR" "$PROBE" --

# A copy of the game's folder whose first language's history file has about that many
# bytes of Windows-1252 text in CR LF lines.
game_with_history() {
    local dir=$WORK/$1 bytes=$2
    copy_game "$GAME" "$dir" || die "cannot copy the game"
    awk -v n="$bytes" 'BEGIN {
        for (k = 1; s < n; k++) {
            line = sprintf("Version 1.%d : am\351lioration n\260 %d de l\47affichage, corrig\351e apr\350s essai.\r\n", k, k)
            printf "%s", line
            s += length(line)
        }
    }' >"$dir/0.nhs"
    echo "$dir/pionnade"
}

# One start of a program: "FIRST_FRAME_MS PEAK_RSS_KB CPU_MS".
measure() {
    local out
    out=$("$PROBE" --size 500x378 --background 000000 -- "$1" 2>"$WORK/probe.err") ||
        die "$1 did not show its first frame: $(cat "$WORK/probe.err") $out"
    [[ $out =~ first_frame_ms=([0-9.]+).*peak_rss_kb=([0-9]+).*cpu_ms=([0-9.]+).*exit=([0-9]+) ]] ||
        die "unexpected probe output: $out"
    [ "${BASH_REMATCH[4]}" = 0 ] || die "$1 exited with status ${BASH_REMATCH[4]}"
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]}"
}

load1() { cut -d ' ' -f 1 /proc/loadavg; }

# "median q1 q3 min max" of the numbers on standard input.
stats() {
    sort -g | awk '
        function q(p,  i, f) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        {v[NR] = $1}
        END {v[NR + 1] = v[NR]; printf "%.3f %.3f %.3f %.3f %.3f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR]}'
}
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "MISSED"}'; }

# compare NAME_A PROGRAM_A NAME_B PROGRAM_B: PAIRS alternating starts; the results go to
# $WORK/runs: "a_ms b_ms time_ratio a_kb b_kb memory_ratio load a_cpu b_cpu cpu_ratio".
compare() {
    local name_a=$1 a=$2 name_b=$3 b=$4
    echo "Load before: $(uptime)"
    measure "$a" >/dev/null
    measure "$b" >/dev/null
    printf '%4s %6s %10s %10s %7s %10s %10s %7s %8s %8s %7s\n' pair load "$name_a ms" "$name_b ms" \
        ratio "$name_a KiB" "$name_b KiB" ratio "$name_a cpu" "$name_b cpu" ratio
    : >"$WORK/runs"
    local k a_ms a_kb a_cpu b_ms b_kb b_cpu load
    for ((k = 1; k <= PAIRS; k++)); do
        load=$(load1)
        # Which program starts first alternates too.
        if ((k % 2)); then
            read -r a_ms a_kb a_cpu < <(measure "$a") || exit 1
            read -r b_ms b_kb b_cpu < <(measure "$b") || exit 1
        else
            read -r b_ms b_kb b_cpu < <(measure "$b") || exit 1
            read -r a_ms a_kb a_cpu < <(measure "$a") || exit 1
        fi
        awk -v k="$k" -v l="$load" -v am="$a_ms" -v bm="$b_ms" -v ak="$a_kb" -v bk="$b_kb" \
            -v ac="$a_cpu" -v bc="$b_cpu" \
            'BEGIN {printf "%4d %6s %10s %10s %7.3f %10s %10s %7.3f %8s %8s %7.3f\n", k, l, am, bm, am / bm, ak, bk, ak / bk, ac, bc, ac / bc}'
        awk -v l="$load" -v am="$a_ms" -v bm="$b_ms" -v ak="$a_kb" -v bk="$b_kb" -v ac="$a_cpu" \
            -v bc="$b_cpu" 'BEGIN {printf "%s %s %.4f %s %s %.4f %s %s %s %.4f\n", am, bm, am / bm, ak, bk, ak / bk, l, ac, bc, ac / bc}' >>"$WORK/runs"
    done
    echo "Load after:  $(uptime)"
}

col() { awk -v c="$1" '{print $c}' "$WORK/runs"; }
# summary LABEL COLUMN GOAL: one line of median ratio, spread and verdict.
summary() {
    local med q1 q3 lo hi
    read -r med q1 q3 lo hi < <(col "$2" | stats)
    local goal="goal <= ${3}x   $(verdict "$med" "$3")"
    [ "$3" = - ] && goal="no goal"
    printf '  %-24s median %sx   IQR %s-%s   range %s-%s   %s\n' "$1" "$med" "$q1" "$q3" "$lo" \
        "$hi" "$goal"
}
medians() {
    local med lo hi
    read -r med _ _ lo hi < <(col 7 | stats)
    printf '  first frame, median: %s %s ms, %s %s ms; load (1 min) median %s, range %s-%s\n' \
        "$1" "$(col 1 | stats | cut -d ' ' -f 1)" "$2" "$(col 2 | stats | cut -d ' ' -f 1)" "$med" \
        "$lo" "$hi"
}

echo "Display $DISPLAY, $PAIRS alternating pairs per comparison (after one warm-up start each)"
echo
echo "== The game against the fair anchor"
compare game "$GAME" anchor "$ANCHOR"
echo
medians game anchor
echo "  peak memory, median: game $(col 4 | stats | cut -d ' ' -f 1) KiB, anchor $(col 5 | stats | cut -d ' ' -f 1) KiB"
summary "start-up ratio" 3 1.05
summary "peak memory ratio" 6 1.05
# The CPU time of a whole run (start, first frame, closing) suffers less from a busy
# machine than the time to the first frame: a second view of the same cost, no goal.
summary "CPU time ratio" 10 -

echo
echo "== The game with a 1 MiB history against the game with a 1 KB one"
# The file stays under the cap by more than one of its lines.
LARGE=$(game_with_history large $((1048576 - 200)))
SMALL=$(game_with_history small 1024)
compare 1MiB "$LARGE" 1KB "$SMALL"
echo
medians 1MiB 1KB
summary "start-up ratio" 3 1.02
summary "CPU time ratio" 10 -
