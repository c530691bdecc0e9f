#!/usr/bin/env bash
# How long a screen reader waits for the game's answers while two computers play: a real
# AT-SPI client (atspi_latency.py) asks the board's name every 40 ms, game after game
# between two "PC", and prints the median, the 95th percentile and the longest wait.
#
# The game runs under an Xvfb of its own, with its own D-Bus session and AT-SPI bus, as the
# screen reader's test does (tests/a11y/run.sh). Nothing is asserted: the figures, the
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
DISPLAYS=${PIONNADE_BENCH_DISPLAYS:-90 91 92 93 94}
PROGRAM=$BUILD/pionnade
HERE=$(cd "$(dirname "$0")" && pwd)
PYTHON=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher

die() {
    echo "atspi-bench: $*" >&2
    exit 1
}
# now_ms, poll, start_xvfb
# shellcheck source=SCRIPTDIR/../x11/xvfb.sh
source "$HERE/../x11/xvfb.sh"

[ -x "$PROGRAM" ] || die "missing $PROGRAM: build first (cmake --build $BUILD)"
[[ $SECONDS_ASKED =~ ^[1-9][0-9]*$ ]] || die "SECONDS must be a positive number"
command -v Xvfb >/dev/null || die "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || die "xdotool is not installed (Debian package xdotool)"
command -v dbus-run-session >/dev/null || die "dbus-run-session is not installed (Debian package dbus-bin)"
[ -x "$LAUNCHER" ] || die "no $LAUNCHER (Debian package at-spi2-core)"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || die "$PYTHON has no pyatspi (Debian package python3-pyatspi)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-atspi.XXXXXX")
BUILT=$(cd "$(dirname "$PROGRAM")" && pwd)
APP=$WORK/app
if ! mkdir "$APP" || ! cp -r "$PROGRAM" "$BUILT/res" "$BUILT"/*.nlg "$BUILT"/*.nhs "$APP/"; then
    die "cannot copy the program and its data files to $APP"
fi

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

# shellcheck disable=SC2086 # one display a word
start_xvfb "$WORK/xvfb.log" $DISPLAYS || die "could not start Xvfb on any display of: $DISPLAYS"

unset AT_SPI_BUS_ADDRESS
dbus-run-session -- "$PYTHON" "$HERE/atspi_latency.py" "$APP/pionnade" "$LAUNCHER" "$WORK" "$SECONDS_ASKED"
