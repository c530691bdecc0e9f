# The set-up of the end-to-end scripts that run copies of the program in an X server of their
# own: the program's and the helper's paths, a work folder with a copy of the program and its
# data files (so that its settings are written there, never into the build), the tools
# checked, the X server started (and a window manager, when asked), the game's window found,
# and every process ended when the script ends. Sourced, not run:
#
#   fail() { ...; }          # the script's own report of a failure
#   source setup.sh NAME DISPLAYS PROGRAM [XPROBE]
#
# NAME names the work folder and the usage; DISPLAYS the X displays to try ("140-179").
# Sets PROGRAM, XPROBE, BUILT, WORK, APP, ROOT (the root window) and XVFB_PID; the script
# sets PROGRAM_PID while the program runs, and WM_PID comes from start_openbox.

E2E_NAME=$1
E2E_DISPLAYS=$2
shift 2
PROGRAM=${1:?usage: $E2E_NAME.sh PROGRAM [XPROBE]}
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")
XPROBE=${2:-${PIONNADE_XPROBE:-$(dirname "$PROGRAM")/tests/e2e/pionnade_xprobe}}
BUILT=$(dirname "$PROGRAM")
# now_ms, step, poll, start_xvfb, stop_xvfb, copy_game
source "$(dirname "${BASH_SOURCE[0]}")/../x11/xvfb.sh"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-$E2E_NAME.XXXXXX")
XVFB_PID='' WM_PID='' PROGRAM_PID=''
# program_ended: the program has ended, even when not yet reaped (a zombie).
program_ended() {
    local stat
    stat=$(cat "/proc/$PROGRAM_PID/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}
cleanup() {
    if [ -n "$PROGRAM_PID" ]; then
        kill "$PROGRAM_PID" 2>/dev/null
        poll 2000 program_ended || kill -9 "$PROGRAM_PID" 2>/dev/null
        wait "$PROGRAM_PID" 2>/dev/null
    fi
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
    stop_xvfb
    rm -rf "$APP"
}
trap cleanup EXIT

command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || fail "xdotool is not installed (Debian package xdotool)"
[ -x "$XPROBE" ] || fail "no helper at $XPROBE (build the target pionnade_xprobe)"
echo "Screens and logs: $WORK"
APP=$WORK/app
copy_game "$PROGRAM" "$APP" || fail "cannot copy the program and its data files"
start_xvfb "$WORK/xvfb.log" $(seq ${E2E_DISPLAYS%-*} ${E2E_DISPLAYS#*-}) || fail "no Xvfb started"
ROOT=$(xwininfo -root -int 2>/dev/null | awk '/Window id:/ {print $4}')

# start_openbox: the window manager, once it manages the screen.
start_openbox() {
    command -v openbox >/dev/null || fail "openbox is not installed (Debian package openbox)"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    poll 10000 wm_ready || fail "openbox did not start"
}

# find_game_window: WIN, the game's main window once it is shown.
find_game_window() {
    found() { WIN=$(xdotool search --onlyvisible --name 'Pionnade \[' 2>/dev/null | head -n 1) && [ -n "$WIN" ]; }
    poll 20000 found || fail "the game's window did not appear"
}
