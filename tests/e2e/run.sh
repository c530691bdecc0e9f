#!/usr/bin/env bash
# End-to-end test: the real program in a real X server (its own Xvfb, no window manager).
# It plays a whole game with the mouse and the keyboard and checks, on the screen, the
# window, the pawns' pictures, their selection, their removal, the end of the game, a new
# game and the closing of the window.
#
# Usage: run.sh PROGRAM [XPROBE]
#   PROGRAM  the built game; its data files lie in res/ beside it.
#   XPROBE   the helper built from tests/e2e (default: $PIONNADE_XPROBE, else
#            tests/e2e/pionnade_xprobe in the program's build folder).
# Needs Xvfb and xdotool. Screenshots stay in a temporary folder, printed at the start.
set -uo pipefail

PROGRAM=${1:?usage: run.sh PROGRAM [XPROBE]}
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")
XPROBE=${2:-${PIONNADE_XPROBE:-$(dirname "$PROGRAM")/tests/e2e/pionnade_xprobe}}
RES=$(dirname "$PROGRAM")/res

ROWS=5                 # the default game
PANEL='#f0f0f0'        # the colour of the board's panels
FREE=$RES/boule_bleue.bmp
CHOSEN=$RES/boule_rouge.bmp
TIMEOUT_MS=5000

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${SHOTS:-}" ] && [ -s "$SHOTS/program.log" ]; then
        echo "--- program output (last lines) ---" >&2
        tail -n 20 "$SHOTS/program.log" >&2
    fi
    [ -n "${SHOTS:-}" ] && echo "Screenshots: $SHOTS" >&2
    exit 1
}
step() { echo "== $*"; }

[ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
[ -d "$RES" ] || fail "no res/ folder beside the program ($RES)"
command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || fail "xdotool is not installed (Debian package xdotool)"
[ -x "$XPROBE" ] || fail "no helper at $XPROBE (build the target pionnade_xprobe)"

SHOTS=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-e2e.XXXXXX")
echo "Screenshots and logs: $SHOTS"

XVFB_PID=
PROGRAM_PID=
cleanup() {
    if [ -n "$PROGRAM_PID" ]; then
        kill "$PROGRAM_PID" 2>/dev/null
        poll 2000 program_ended || kill -9 "$PROGRAM_PID" 2>/dev/null
        wait "$PROGRAM_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }

# Repeats a command every 50 ms until it succeeds or the time (in ms) has passed.
poll() {
    local end=$(($(now_ms) + $1))
    shift
    until "$@"; do
        [ "$(now_ms)" -ge "$end" ] && return 1
        sleep 0.05
    done
}

# --- the X server ---------------------------------------------------------------------
start_xvfb() {
    local d
    for d in 40 41 42 43 44 45 46 47 48 49; do
        [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] && continue
        Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp -br >"$SHOTS/xvfb.log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$d"
        if poll 10000 xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null; then
            return 0
        fi
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
    done
    return 1
}
step "starting Xvfb"
start_xvfb || fail "could not start Xvfb on any display from :40 to :49 (see $SHOTS/xvfb.log)"
echo "   display $DISPLAY"
ROOT=$(xwininfo -root -int 2>/dev/null | awk '/Window id:/ {print $4}')
[ -n "$ROOT" ] || fail "xwininfo cannot read the root window (Debian package x11-utils)"

# --- geometry of the board --------------------------------------------------------------
pawn_x() { echo $((ROWS * 50 - 25 - ($1 - 1) * 42 + 10 + ($2 - 1) * 42)); }
pawn_y() { echo $((28 + $1 * 50 + 5)); }

# The state of every pawn: F free, S selected, R removed. Keys "row,pawn".
declare -A STATE
reset_board() {
    local r i
    for ((r = 1; r <= ROWS; r++)); do
        for ((i = 1; i <= 2 * r - 1; i++)); do STATE[$r,$i]=F; done
    done
}

# Checks that the screen shows every pawn as STATE says, and the further expectations
# of pionnade_xprobe given after the first two arguments.
check_board() {
    local shot=$1 what=$2 r i x y
    shift 2
    local expect=("$@")
    for ((r = 1; r <= ROWS; r++)); do
        for ((i = 1; i <= 2 * r - 1; i++)); do
            x=$(pawn_x "$r" "$i")
            y=$(pawn_y "$r")
            case ${STATE[$r,$i]} in
            F) expect+=("$x,$y=$FREE") ;;
            S) expect+=("$x,$y=$CHOSEN") ;;
            R) expect+=("$x,$y,32,32=$PANEL") ;;
            esac
        done
    done
    echo "   board: $what"
    "$XPROBE" check "$WIN" "$TIMEOUT_MS" "$SHOTS/$shot.png" "${expect[@]}" | sed 's/^/   /'
    [ "${PIPESTATUS[0]}" = 0 ] || fail "the window does not show $what (screenshot $SHOTS/$shot.png)"
}

# --- the window -------------------------------------------------------------------------
CAPTION_MODE=
# Checks the caption for that move and player: either the design caption when no language
# is applied, or the caption of the language, the same kind throughout the run.
check_caption() {
    local titled="Pionnade [Tour $1 : Joueur $2]" name expected
    case $CAPTION_MODE in
    plain) expected=Pionnade ;;
    titled) expected=$titled ;;
    *) expected="Pionnade or $titled" ;;
    esac
    caption_is_expected() {
        name=$(xdotool getwindowname "$WIN" 2>/dev/null) || return 1
        case $CAPTION_MODE in
        plain) [ "$name" = Pionnade ] ;;
        titled) [ "$name" = "$titled" ] ;;
        *) [ "$name" = Pionnade ] && CAPTION_MODE=plain
           [ "$name" = "$titled" ] && CAPTION_MODE=titled
           [ -n "$CAPTION_MODE" ] ;;
        esac
    }
    poll 5000 caption_is_expected || fail "the caption is '$name', expected '$expected'"
    echo "   caption: '$name'"
}

window_geometry() {
    local line
    WX='' WY='' WW='' WH=''
    while read -r line; do
        case $line in
        X=*) WX=${line#X=} ;;
        Y=*) WY=${line#Y=} ;;
        WIDTH=*) WW=${line#WIDTH=} ;;
        HEIGHT=*) WH=${line#HEIGHT=} ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$WIN" 2>/dev/null)
    [ -n "$WX" ] || fail "cannot read the geometry of window $WIN"
}

# Ended, even when not yet reaped (a zombie).
program_ended() {
    local stat
    stat=$(cat "/proc/$PROGRAM_PID/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}
program_alive() { ! program_ended && xdotool getwindowname "$WIN" >/dev/null 2>&1; }

# Visible top-level windows other than the game's main window.
extra_windows() { "$XPROBE" windows 2>/dev/null | awk -v main="$WIN" '$1 != main {print $1}'; }

gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Waits up to $1 ms for windows beside the main one; they go to the array FOUND.
FOUND=()
wait_extra_windows() {
    found_any() {
        mapfile -t FOUND < <(extra_windows)
        [ ${#FOUND[@]} -gt 0 ]
    }
    poll "$1" found_any
}

# Closes the windows in FOUND as a window manager would, else with Escape, then Return,
# after saving the screen to $1.png.
close_found_windows() {
    local w name
    sleep 0.2 # the screenshot shows them painted
    "$XPROBE" check "$ROOT" 0 "$SHOTS/$1.png" >/dev/null 2>&1
    for w in "${FOUND[@]}"; do
        name=$(xdotool getwindowname "$w" 2>/dev/null)
        echo "   closing the window '$name' ($w) the game opened (screen: $SHOTS/$1.png)"
        "$XPROBE" close "$w"
        poll 3000 gone "$w" && continue
        xdotool windowfocus --sync "$w" 2>/dev/null
        xdotool key --window "$w" Escape 2>/dev/null
        poll 2000 gone "$w" && continue
        xdotool key --window "$w" Return 2>/dev/null
        poll 2000 gone "$w" || fail "the window '$name' ($w) does not close"
    done
    program_alive || fail "the program ended when its window closed"
}

# --- input ------------------------------------------------------------------------------
# A real key press (XTEST) into the focused main window.
press() {
    xdotool windowfocus --sync "$WIN" 2>/dev/null || fail "xdotool could not focus the window"
    xdotool key "$1" || fail "xdotool could not press $1"
}

click_pawn() {
    local r=$1 i=$2
    window_geometry
    xdotool mousemove --sync $((WX + $(pawn_x "$r" "$i") + 16)) $((WY + $(pawn_y "$r") + 16)) click 1 ||
        fail "xdotool could not click pawn $i of row $r"
}

# The pointer out of the window: no hover effect or cursor in the screenshots.
pointer_away() { xdotool mousemove --sync 0 0; }

# --- the game ---------------------------------------------------------------------------
step "starting $PROGRAM"
QT_QPA_PLATFORM=xcb "$PROGRAM" >"$SHOTS/program.log" 2>&1 &
PROGRAM_PID=$!
pointer_away
WIN=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pionnade' 2>/dev/null | head -n 1)
[ -n "$WIN" ] || fail "no window named Pionnade appeared within 30 s"
echo "   window $WIN"

step "the window"
check_caption 1 1
window_geometry
if [ "$WW" != 500 ] || [ "$WH" != 378 ]; then fail "client size is ${WW}x$WH, expected 500x378"; fi
echo "   client size: ${WW}x$WH at $WX,$WY"

step "a new game of $ROWS rows"
reset_board
check_board start "25 free pawns"
TOOLBAR=0,0,500,26
START_SHOT=$SHOTS/start.png

MOVE=1
PLAYER=1
LAST=no
# Plays one move: selects the pawns (numbers) of one row, checks them selected, validates
# with F5 and checks them removed and the caption passed to the next move.
play() {
    local r=$1 i
    shift
    step "move $MOVE, player $PLAYER: pawns $* of row $r"
    for i in "$@"; do
        click_pawn "$r" "$i"
        STATE[$r,$i]=S
    done
    pointer_away
    check_board "move$MOVE-selected" "pawns $* of row $r selected"
    press F5
    for i in "$@"; do STATE[$r,$i]=R; done
    # After the last move the end-of-game dialog may cover the board: it is checked then.
    [ "$LAST" = yes ] || check_board "move$MOVE-played" "pawns $* of row $r removed"
}
next_turn() {
    MOVE=$((MOVE + 1))
    PLAYER=$((3 - PLAYER))
    check_caption "$MOVE" "$PLAYER"
}

play 5 1 2
next_turn
play 5 3 4 5 6 7 8 9
next_turn
play 4 1 2 3 4 5 6 7
next_turn
play 3 1 2 3 4 5
next_turn
play 2 1 2 3
next_turn
LAST=yes
play 1 1 # the last pawn: the game is over

# Closes the window a key press opened, if one opens within $1 ms, and fails when another
# follows it: one key press, one effect.
answer_window() {
    local grace=$1 shot=$2 key=$3 name
    wait_extra_windows "$grace" || return 0
    close_found_windows "$shot"
    wait_extra_windows 1500 || return 0
    name=$(xdotool getwindowname "${FOUND[0]}" 2>/dev/null)
    sleep 0.2
    "$XPROBE" check "$ROOT" 0 "$SHOTS/$shot-again.png" >/dev/null 2>&1
    fail "after that window closed, the window '$name' appeared: the $key was handled twice" \
        "(screen: $SHOTS/$shot-again.png)"
}

step "the end of the game"
# The end-of-game dialog, when there is one.
answer_window 5000 end-dialog "F5 that ended the game"
program_alive || fail "the program is gone after the last move"
# The validate button greys out: the tool bar changes.
check_board end "no pawn left, validate button disabled" "$TOOLBAR=changed:$START_SHOT"
check_caption "$MOVE" "$PLAYER"

step "F5 after the end of the game"
# It may warn that no pawn is selected.
press F5
answer_window 1500 end-f5 "F5 after the end of the game"
program_alive || fail "the program is gone after F5 at the end of the game"
check_board end-f5 "still no pawn"

step "F2: a new game"
press F2
reset_board
check_board new-game "25 free pawns again, the tool bar as at the start" "$TOOLBAR=same:$START_SHOT"
MOVE=1
PLAYER=1
check_caption 1 1

step "closing the window"
"$XPROBE" close "$WIN"
poll 10000 program_ended || fail "the program still runs 10 s after its window was closed"
wait "$PROGRAM_PID"
status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program exited with status $status"
echo "   exit status 0"

echo "PASS (screenshots in $SHOTS)"
