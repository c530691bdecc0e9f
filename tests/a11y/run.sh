#!/usr/bin/env bash
# The game as a screen reader sees it: the real program in its own Xvfb and its own D-Bus
# session with the AT-SPI bus, and a real AT-SPI client (reader.py) that plays it with the
# mouse, the keyboard and AT-SPI actions and hears every new turn announced.
#
# Usage: run.sh PROGRAM [CLIENT [ARGUMENT...]]
#   PROGRAM  the built game; its data files lie beside it (res/, the language files).
#   CLIENT   another AT-SPI client to run in the same set-up (the AT-SPI benchmark), given
#            the program, the bus launcher, the logs' folder and then the arguments.
# The X server takes the first free display of $PIONNADE_A11Y_DISPLAYS (default
# "55 56 57 58 59").
# Needs Xvfb, xdotool, dbus-run-session, the AT-SPI bus (at-spi2-core) and the system's
# Python with pyatspi (python3-pyatspi).
set -uo pipefail

PROGRAM=${1:?usage: run.sh PROGRAM [CLIENT [ARGUMENT...]]}
shift
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")
HERE=$(cd "$(dirname "$0")" && pwd)
CLIENT=${1:-$HERE/reader.py}
shift || true
DISPLAYS=${PIONNADE_A11Y_DISPLAYS:-55 56 57 58 59}
# The system's Python, which has pyatspi (not another one first on the PATH).
PYTHON=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# now_ms, poll, start_xvfb, stop_xvfb, copy_game
source "$(dirname "${BASH_SOURCE[0]}")/../x11/xvfb.sh"

[ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || fail "xdotool is not installed (Debian package xdotool)"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed (Debian package dbus-bin)"
[ -x "$LAUNCHER" ] || fail "no $LAUNCHER (Debian package at-spi2-core)"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "$PYTHON has no pyatspi (Debian package python3-pyatspi)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-a11y.XXXXXX")
echo "Logs: $WORK"
APP=$WORK/app
copy_game "$PROGRAM" "$APP" || fail "cannot copy the program and its data files to $APP"

XVFB_PID=
cleanup() {
    stop_xvfb
    rm -rf "$APP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# shellcheck disable=SC2086 # one display a word
start_xvfb "$WORK/xvfb.log" $DISPLAYS || fail "could not start Xvfb on any display of: $DISPLAYS (see $WORK/xvfb.log)"
echo "Display $DISPLAY"

# The session bus of this test alone; the client starts the AT-SPI bus in it, then the game.
unset AT_SPI_BUS_ADDRESS
# The clients share a module: no compiled copy of it is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
dbus-run-session -- "$PYTHON" "$CLIENT" "$APP/$(basename "$PROGRAM")" "$LAUNCHER" "$WORK" "$@"
