#!/usr/bin/env bash
# End-to-end test of the teaching view under a window manager (openbox), where a click on
# a window that is not active first activates it: the real program in its own Xvfb.
#  1. F3 opens the view; ten moves are played on the board, so that the view's list
#     scrolls to its end; with the main window active, a click on the list's last line
#     takes the game back to the position before that move (and not before a line that
#     the window's activation scrolled under the pointer);
#  2. Alt+F4 on the main window with the view open, and the program started again: the
#     view opens again;
#  3. the same with the Quit button.
#
# Usage: wm.sh PROGRAM [XPROBE]   (as run.sh; needs Xvfb, xdotool and openbox)
set -uo pipefail

fail() {
    [ -n "${ROOT:-}" ] && "$XPROBE" check "$ROOT" 0 "$WORK/failure.png" >/dev/null 2>&1
    echo "FAIL: $* (screens and logs in $WORK)" >&2
    [ -s "$WORK/program.log" ] && tail -n 20 "$WORK/program.log" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" wm 180-219 "$@"
step "starting openbox"
start_openbox

WIN='' VIEW=''
geometry() { # WINDOW: X, Y, WIDTH, HEIGHT of its client area on the screen
    # (xdotool counts the window manager's frame twice: the X server's answer instead)
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || fail "no window $1"
    X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}
start_program() {
    # The first start speaks the desktop's language: French, whatever the test's desktop.
    (cd "$APP" && exec env LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb ./pionnade) >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    find_game_window
}
view_shown() { VIEW=$(xdotool search --onlyvisible --name "^Apprendre " 2>/dev/null | head -n 1) && [ -n "$VIEW" ]; }
ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_end() {
    poll 10000 ended || fail "the program still runs after $1"
    wait "$PROGRAM_PID"
    PROGRAM_PID=
}
caption_is() { [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" = "$1" ]; }
key() { # KEY [WINDOW]: a real key press in the window, activated first
    xdotool windowactivate --sync "${2:-$WIN}" 2>/dev/null || xdotool windowfocus --sync "${2:-$WIN}"
    xdotool key "$1"
}
click_in() { # WINDOW X Y: a click at that point of the window's client area
    geometry "$1"
    xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}
# Pawn i (from the left) of row r of the 5-row board, its middle.
pawn_x() { echo $((5 * 50 - 25 - ($1 - 1) * 42 + 10 + ($2 - 1) * 42 + 16)); }
pawn_y() { echo $((28 + $1 * 50 + 5 + 16)); }

step "first start: F3 opens the teaching view"
start_program
key F3
poll 5000 view_shown || fail "F3 opened no view"
poll 3000 grep -qs '^Enseignement=1' "$APP/pionnade.ini" || fail "the open view is not remembered"

step "ten moves of one pawn each"
xdotool windowactivate --sync "$WIN" 2>/dev/null
moves=0
for row in 5 4; do
    for ((i = 1; i <= 5; i++)); do
        click_in "$WIN" "$(pawn_x $row $i)" "$(pawn_y $row)"
        key F5
        moves=$((moves + 1))
        player=$((moves % 2 + 1))
        poll 3000 caption_is "Pionnade [Tour $((moves + 1)) : Joueur $player]" ||
            fail "move $moves was not played (caption '$(xdotool getwindowname "$WIN")')"
    done
done
xdotool mousemove 0 0
sleep 0.3
"$XPROBE" check "$ROOT" 0 "$WORK/ten-moves.png" >/dev/null 2>&1

step "a click on the last line of the inactive view"
[ "$(xdotool getactivewindow)" = "$WIN" ] || fail "the main window is not the active one"
geometry "$VIEW"
# The list ends 10 pixels above the view's bottom; its last line is the last move's.
click_in "$VIEW" $((WIDTH / 2)) $((HEIGHT - 10 - 8))
poll 3000 caption_is "Pionnade [Tour 10 : Joueur 2]" ||
    fail "the click took the game to '$(xdotool getwindowname "$WIN")', not back before move 10"
xdotool mousemove 0 0
sleep 0.3
"$XPROBE" check "$ROOT" 0 "$WORK/back.png" >/dev/null 2>&1

step "Alt+F4 on the main window, then a new start: the view opens again"
key alt+F4
wait_end "Alt+F4"
grep -qs '^Enseignement=1' "$APP/pionnade.ini" || fail "Alt+F4 forgot the open view"
start_program
poll 5000 view_shown || fail "the view did not open again after Alt+F4"

step "the Quit button, then a new start: the view opens again"
# B_Quitter, the last tool button.
xdotool windowactivate --sync "$WIN" 2>/dev/null
click_in "$WIN" 276 12
wait_end "a click on Quit"
grep -qs '^Enseignement=1' "$APP/pionnade.ini" || fail "Quit forgot the open view"
start_program
poll 5000 view_shown || fail "the view did not open again after Quit"
kill "$PROGRAM_PID" && wait "$PROGRAM_PID" 2>/dev/null
PROGRAM_PID=
echo "PASS"
