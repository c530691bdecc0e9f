#!/usr/bin/env bash
# End-to-end test of Qt's own options on the real program's command line, as any Qt program
# takes them, before or after the game's own:
#  1. "-platform offscreen" with no display at all: the game starts and runs on Qt's
#     offscreen platform;
#  2. in its own Xvfb, with no window manager: "-qwindowgeometry +37+41" puts the window's
#     corner there, with "-reverse" and "-style fusion" beside the game's "--misere".
#
# Usage: qt-options.sh PROGRAM [XPROBE]   (as run.sh; needs Xvfb and xdotool)
set -uo pipefail

fail() {
    echo "FAIL: $* (logs in $WORK)" >&2
    [ -s "$WORK/program.log" ] && tail -n 20 "$WORK/program.log" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" qt-options 220-259 "$@"
running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

step "-platform offscreen, with no display"
(cd "$APP" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./pionnade -platform offscreen) \
    >>"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
offscreen() { running && grep -q 'libqoffscreen' "/proc/$PROGRAM_PID/maps" 2>/dev/null; }
poll 20000 offscreen || fail "the game did not start on the offscreen platform"
kill "$PROGRAM_PID" && wait "$PROGRAM_PID" 2>/dev/null
PROGRAM_PID=

step "-qwindowgeometry, -reverse and -style around --misere"
(cd "$APP" && exec env QT_QPA_PLATFORM=xcb ./pionnade -qwindowgeometry +37+41 --misere -reverse \
    -style fusion) >>"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
find_game_window
corner() {
    local info
    info=$(xwininfo -id "$WIN" 2>/dev/null) || return 1
    [ "$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")" = 37 ] &&
        [ "$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")" = 41 ]
}
poll 5000 corner || fail "the window is not at +37+41: $(xwininfo -id "$WIN" | grep upper-left)"
kill "$PROGRAM_PID" && wait "$PROGRAM_PID" 2>/dev/null
PROGRAM_PID=
echo "PASS"
