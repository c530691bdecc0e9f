#!/usr/bin/env bash
# End-to-end test of the pawns' motion: the real program in its own Xvfb. Three pawns of
# the last row of the 5-row board are selected with the mouse and played with F5, while
# the row is grabbed as often as the X server allows:
#  1. with no settings (motion on by default): the taken pawns show in at least three
#     pictures between the selected ones and the empty row, and the row ends empty;
#  2. with Animations=0 in the settings: straight from the selected pawns to the empty row.
#
# Usage: animation.sh PROGRAM [XPROBE]   (as run.sh; needs Xvfb and xdotool)
set -uo pipefail

fail() {
    echo "FAIL: $* (grabs in $WORK)" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" animation 140-179 "$@"

# Row 5 of the 5-row board: 9 pawns from x 57, its top 28 + 250 in the window.
ROW=57,278,388,41
pawn_x() { echo $((57 + 10 + ($1 - 1) * 42)); }
PAWN_Y=283
CHOSEN=$APP/res/boule_rouge.bmp

# One move of pawns 1 to 3 of row 5, grabbed: the number of distinct pictures of the row
# goes to PICTURES, the grabs to $WORK/$1.
play_and_grab() {
    local dir=$WORK/$1 i
    mkdir -p "$dir"
    "$APP/pionnade" >"$WORK/$1.log" 2>&1 &
    PROGRAM_PID=$!
    find_game_window
    local win=$WIN
    eval "$(xdotool getwindowgeometry --shell "$win")"
    local expect=()
    for i in 1 2 3; do
        xdotool mousemove --sync $((X + $(pawn_x $i) + 16)) $((Y + PAWN_Y + 16)) click 1
        expect+=("$(pawn_x $i),$PAWN_Y=$CHOSEN")
    done
    xdotool mousemove 0 0
    "$XPROBE" check "$win" 5000 "$dir/selected.png" "${expect[@]}" || fail "$1: the pawns are not shown selected"
    "$XPROBE" frames "$win" 800 "$dir" "$ROW" >"$dir/count" &
    local probe=$!
    first_grab() { compgen -G "$dir/0000-*.png" >/dev/null; }
    xdotool windowfocus --sync "$win"
    poll 5000 first_grab || fail "$1: the row is not grabbed"
    xdotool key F5
    wait "$probe"
    PICTURES=$(cat "$dir/count")
    expect=()
    for i in 1 2 3; do expect+=("$(pawn_x $i),$PAWN_Y,32,32=#f0f0f0"); done
    "$XPROBE" check "$win" 2000 "$dir/after.png" "${expect[@]}" || fail "$1: the taken pawns are still shown"
    kill "$PROGRAM_PID" && wait "$PROGRAM_PID" 2>/dev/null
    PROGRAM_PID=
    echo "== $1: $PICTURES pictures of the row during the move"
}

play_and_grab on
# The selected pawns, the empty row, and three pictures at least in between.
[ "$PICTURES" -ge 5 ] || fail "with motion, $PICTURES pictures of the row only"

printf '[Config]\r\nAnimations=0\r\n' >"$APP/pionnade.ini"
play_and_grab off
[ "$PICTURES" -eq 2 ] || fail "without motion, $PICTURES pictures of the row instead of 2"
echo "PASS"
