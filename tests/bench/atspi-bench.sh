#!/usr/bin/env bash
# How long a screen reader waits for the game's answers while two computers play: a real
# AT-SPI client (atspi_latency.py) asks the board's name every 40 ms, game after game
# between two "PC", and prints the median, the 95th percentile and the longest wait.
#
# The game runs in the screen reader's test's set-up (tests/a11y/run.sh): an Xvfb of its
# own, its own D-Bus session and AT-SPI bus. Nothing is asserted: the figures, the
# machine's load and the goals are printed.
#
# Usage: tests/bench/atspi-bench.sh [BUILD_DIR] [SECONDS]     (defaults: build, 60)
#   SECONDS  how long the questions are asked while the computers play
# The X server takes the first free display of $PIONNADE_BENCH_DISPLAYS (default
# "90 91 92 93 94").
# Goal (reported, not enforced): the 95th percentile within 50 ms, the longest within 150 ms.
set -uo pipefail

BUILD=${1:-build}
SECONDS_ASKED=${2:-60}
HERE=$(cd "$(dirname "$0")" && pwd)

[ -x "$BUILD/pionnade" ] || { echo "atspi-bench: missing $BUILD/pionnade: build first (cmake --build $BUILD)" >&2; exit 1; }
[[ $SECONDS_ASKED =~ ^[1-9][0-9]*$ ]] || { echo "atspi-bench: SECONDS must be a positive number" >&2; exit 1; }
PIONNADE_A11Y_DISPLAYS=${PIONNADE_BENCH_DISPLAYS:-90 91 92 93 94} \
    exec "$HERE/../a11y/run.sh" "$BUILD/pionnade" "$HERE/atspi_latency.py" "$SECONDS_ASKED"
