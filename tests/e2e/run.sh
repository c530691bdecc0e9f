#!/usr/bin/env bash
# End-to-end test: the real program in a real X server (its own Xvfb, no window manager),
# driven with the mouse and the keyboard and checked on the screen. The program runs from
# a copy in a temporary folder, with its data files, since it keeps its settings beside
# itself. Two runs of it:
#  1. in French: a whole game between two humans (the window, the pawns' pictures, their
#     selection and removal, the end of the game, a new game); the about box and the
#     hint; the teaching view opened with F3 beside the window, following a selection,
#     and closed with F3; English chosen from the options menu; the window closed;
#  2. started again in the same folder: English at once; the about box and the hint; a
#     game between the two computer players, chosen from the options menu, to its end;
#     Esc (both players human again), a new game and two moves; a move with the keyboard
#     alone, its undo (Ctrl+Z) and redo (Ctrl+Y); a game by the misère rule that the
#     computer "PC" wins; the board of 4 rows chosen from the tool bar and a game that the
#     perfect computer ("Expert PC") wins against the random one; the window closed.
#
# Usage: run.sh PROGRAM [XPROBE]
#   PROGRAM  the built game; its data files lie beside it (res/, the language files).
#   XPROBE   the helper built from tests/e2e (default: $PIONNADE_XPROBE, else
#            tests/e2e/pionnade_xprobe in the program's build folder).
# Needs Xvfb and xdotool. Screenshots stay in a temporary folder, printed at the start.
set -uo pipefail

ROWS=5                 # the default game
PANEL='#f0f0f0'        # the colour of the board's panels
TIMEOUT_MS=5000
OPTIONS_X=174          # the middle of the options tool button (B_Options), measured
TOOLBAR=0,0,500,26
# The tool bar but the options button (x 162 to 185): once its menu was used, Qt draws the
# button hovered until the pointer crosses it again, wherever the pointer is.
TOOLBAR_LEFT=0,0,160,26
TOOLBAR_RIGHT=188,0,312,26

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${WORK:-}" ] && [ -s "$WORK/program.log" ]; then
        echo "--- program output (last lines) ---" >&2
        tail -n 20 "$WORK/program.log" >&2
    fi
    [ -n "${WORK:-}" ] && echo "Screenshots: $WORK" >&2
    exit 1
}
# PROGRAM, XPROBE, WORK, APP (the copy of the program that runs), ROOT; Xvfb started
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" play 45-49 "$@"
echo "   display $DISPLAY"
[ -n "$ROOT" ] || fail "xwininfo cannot read the root window (Debian package x11-utils)"
for f in 0.nlg 0.nhs 1.nlg 1.nhs; do
    [ -f "$BUILT/$f" ] || fail "no language file $f beside the program"
done
RES=$APP/res
FREE=$RES/boule_bleue.bmp
CHOSEN=$RES/boule_rouge.bmp
trap 'exit 130' INT TERM

# --- the languages ----------------------------------------------------------------------
# The texts the test looks for, from res/lang/0.nlg and 1.nlg.
CAPTION_FORMAT='' ABOUT_CAPTION='' END_CAPTION='' VIEW_CAPTION=''
use_language() {
    case $1 in
    fr)
        CAPTION_FORMAT='Pionnade [Tour %d : Joueur %d]'
        ABOUT_CAPTION=Informations
        END_CAPTION='Partie Terminée'
        VIEW_CAPTION='Apprendre à gagner'
        ;;
    en)
        CAPTION_FORMAT='Pionnade [Move %d: Player %d]'
        ABOUT_CAPTION=About
        END_CAPTION='Game Over'
        VIEW_CAPTION='Learn to win'
        ;;
    esac
}
# shellcheck disable=SC2059 # the format is the language's
# A game that is not normal Nim says so at the head of its caption.
CAPTION_RULE=''
caption_for() { printf "%s$CAPTION_FORMAT" "$CAPTION_RULE" "$1" "$2"; }

# --- the X server -----------------------------------------------------------------------
# --- geometry of the board --------------------------------------------------------------
pawn_x() { echo $((ROWS * 50 - 25 - ($1 - 1) * 42 + 10 + ($2 - 1) * 42)); }
pawn_y() { echo $((28 + $1 * 50 + 5)); }
row_at_y() { echo $((($1 - 33) / 50)); }

# The state of every pawn: F free, S selected, R removed. Keys "row,pawn".
declare -A STATE
set_board() {
    local r i
    for ((r = 1; r <= ROWS; r++)); do
        for ((i = 1; i <= 2 * r - 1; i++)); do STATE[$r,$i]=$1; done
    done
}
reset_board() { set_board F; }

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
    "$XPROBE" check "$WIN" "$TIMEOUT_MS" "$WORK/$shot.png" "${expect[@]}" | sed 's/^/   /'
    [ "${PIPESTATUS[0]}" = 0 ] || fail "the window does not show $what (screenshot $WORK/$shot.png)"
}

# --- the window -------------------------------------------------------------------------
check_caption() {
    local expected name
    expected=$(caption_for "$1" "$2")
    caption_is_expected() {
        name=$(xdotool getwindowname "$WIN" 2>/dev/null) && [ "$name" = "$expected" ]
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
    done < <(xdotool getwindowgeometry --shell "${1:-$WIN}" 2>/dev/null)
    [ -n "$WX" ] || fail "cannot read the geometry of window ${1:-$WIN}"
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
# Waits up to $1 ms for one window beside the main one, titled $2, which $3 opened; its
# id goes to BOX.
BOX=
expect_window() {
    local name
    wait_extra_windows "$1" || fail "$3 opened no window"
    [ ${#FOUND[@]} -eq 1 ] || fail "$3 opened ${#FOUND[@]} windows"
    BOX=${FOUND[0]}
    name=$(xdotool getwindowname "$BOX" 2>/dev/null)
    [ "$name" = "$2" ] || fail "$3 opened the window '$name', expected '$2'"
    echo "   window '$name' ($BOX)"
}
# Exactly $1 windows beside the main one (menus count).
extra_window_count_is() { [ "$(extra_windows | wc -l)" -eq "$1" ]; }

# The whole screen, once what was just opened had time to paint itself.
screen_shot() {
    sleep 0.2
    "$XPROBE" check "$ROOT" 0 "$WORK/$1.png" >/dev/null 2>&1
}

# Closes the windows in FOUND as a window manager would, else with Escape, then Return,
# after saving the screen to $1.png.
close_found_windows() {
    local w name
    screen_shot "$1"
    for w in "${FOUND[@]}"; do
        name=$(xdotool getwindowname "$w" 2>/dev/null)
        echo "   closing the window '$name' ($w) the game opened (screen: $WORK/$1.png)"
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
# A real key press (XTEST) into the focused window, the main one by default.
press() {
    xdotool windowfocus --sync "${2:-$WIN}" 2>/dev/null || fail "xdotool could not focus the window"
    xdotool key "$1" || fail "xdotool could not press $1"
}

# Moves the pointer to a point of the screen and waits until it is there. (xdotool's
# --sync waits for a motion: 15 s when the pointer is already there.)
move_pointer() {
    [ "$(xdotool getmouselocation 2>/dev/null | cut -d ' ' -f 1-2)" = "x:$1 y:$2" ] ||
        xdotool mousemove --sync "$1" "$2" || fail "xdotool could not move the pointer"
}

click_at() {
    window_geometry "${3:-$WIN}"
    move_pointer $((WX + $1)) $((WY + $2))
    xdotool click 1 || fail "xdotool could not click"
}

click_pawn() { click_at $(($(pawn_x "$1" "$2") + 16)) $(($(pawn_y "$1") + 16)); }

# The pointer out of the window: no hover effect, tool tip or cursor in the screenshots.
pointer_away() { move_pointer 0 0; }

# Opens the options menu with a click on its tool button and walks it with the keys
# given, which the open menu takes: Down to the next item (the first Down to the first
# item), Right into a sub-menu (it opens with its first item active), Return to choose.
# Checks that the menus open and that all close after the choice.
options_menu() {
    local key open=1
    # The menu grabs the keyboard; should the grab fail, the keys reach it through the
    # focused main window.
    xdotool windowfocus --sync "$WIN" 2>/dev/null || fail "xdotool could not focus the window"
    click_at "$OPTIONS_X" 13
    poll 3000 extra_window_count_is 1 || fail "the options menu does not open"
    pointer_away # out of the menu: only the keys choose
    for key in "$@"; do
        xdotool key "$key" || fail "xdotool could not press $key"
        if [ "$key" = Right ]; then
            open=$((open + 1))
            poll 3000 extra_window_count_is "$open" || fail "no sub-menu opens at the key Right"
        fi
    done
    poll 3000 extra_window_count_is 0 || fail "the menus stay open after the key Return"
}
# The items of the options menu, from the top: colours per player, Player 1, Player 2,
# Language, the misère rule, the teaching view; the players' sub-menus: human, PC, random
# PC, expert PC; the language sub-menu: the language files in order (French, English, ...).
menu_player() { # PLAYER KIND (1 human, 2 PC, 3 random PC, 4 expert PC)
    local keys=(Down Down) k
    [ "$1" = 2 ] && keys+=(Down)
    keys+=(Right)
    for ((k = 1; k < $2; k++)); do keys+=(Down); done
    options_menu "${keys[@]}" Return
}
menu_language() { # the number of the language file
    local keys=(Down Down Down Down Right) k
    for ((k = 0; k < $1; k++)); do keys+=(Down); done
    options_menu "${keys[@]}" Return
}

# --- the program ------------------------------------------------------------------------
# Starts the copy of the program and waits for its window, which must show the caption of
# the language $1 from the start (before the language applies it may show "Pionnade").
start_program() {
    local expected name
    use_language "$1"
    step "starting the program (expected language: $1)"
    (cd "$APP" && LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec ./"$(basename "$PROGRAM")" "${START_ARGS[@]}") \
        >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    pointer_away
    window_shown() {
        WIN=$(xdotool search --onlyvisible --name '^Pionnade' 2>/dev/null | head -n 1)
        [ -n "$WIN" ] || { program_ended && fail "the program ended without showing its window"; }
    }
    poll 30000 window_shown || fail "no window named Pionnade appeared within 30 s"
    echo "   window $WIN"
    expected=$(caption_for "${START_TURN[@]}")
    caption_at_start() {
        name=$(xdotool getwindowname "$WIN" 2>/dev/null) || return 1
        [ "$name" = "$expected" ] && return 0
        # A game named on the command line comes once the window shows.
        [ "$name" = Pionnade ] || [ "$name" = "$(caption_for 1 1)" ] ||
            fail "the window came up with the caption '$name', expected '$expected'"
        return 1
    }
    poll 5000 caption_at_start || fail "the caption is '$name', expected '$expected'"
    echo "   caption: '$name'"
    MOVE=${START_TURN[0]}
    PLAYER=${START_TURN[1]}
    window_geometry
    if [ "$WW" != 500 ] || [ "$WH" != 378 ]; then fail "client size is ${WW}x$WH, expected 500x378"; fi
    echo "   client size: ${WW}x$WH at $WX,$WY"
}

close_program() {
    local status
    step "closing the window"
    "$XPROBE" close "$WIN"
    poll 10000 program_ended || fail "the program still runs 10 s after its window was closed"
    wait "$PROGRAM_PID"
    status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || fail "the program exited with status $status"
    echo "   exit status 0"
}

# --- moves ------------------------------------------------------------------------------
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
    check_board "$SHOT_PREFIX-move$MOVE-selected" "pawns $* of row $r selected"
    press F5
    for i in "$@"; do STATE[$r,$i]=R; done
    # After the last move the end-of-game dialog may cover the board: it is checked then.
    [ "$LAST" = yes ] || check_board "$SHOT_PREFIX-move$MOVE-played" "pawns $* of row $r removed"
}
next_turn() {
    MOVE=$((MOVE + 1))
    PLAYER=$((3 - PLAYER))
    check_caption "$MOVE" "$PLAYER"
}

# Closes the window a key press opened, if one opens within $1 ms, and fails when another
# follows it: one key press, one effect.
answer_window() {
    local grace=$1 shot=$2 key=$3 name
    wait_extra_windows "$grace" || return 0
    close_found_windows "$shot"
    wait_extra_windows 1500 || return 0
    name=$(xdotool getwindowname "${FOUND[0]}" 2>/dev/null)
    screen_shot "$shot-again"
    fail "after that window closed, the window '$name' appeared: the $key was handled twice" \
        "(screen: $WORK/$shot-again.png)"
}

# --- phases -----------------------------------------------------------------------------
# A whole game between two humans, its end, F5 after it and a new game with F2.
human_game() {
    SHOT_PREFIX=human
    step "a new game of $ROWS rows"
    reset_board
    check_board human-start "25 free pawns"
    START_SHOT=$WORK/human-start.png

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
    LAST=no

    step "the end of the game"
    expect_window 5000 "$END_CAPTION" "the last move"
    answer_window 0 human-end-dialog "F5 that ended the game"
    program_alive || fail "the program is gone after the last move"
    # The validate button greys out: the tool bar changes.
    check_board human-end "no pawn left, validate button disabled" "$TOOLBAR=changed:$START_SHOT"
    check_caption "$MOVE" "$PLAYER"

    step "F5 after the end of the game"
    # It may warn that no pawn is selected.
    press F5
    answer_window 1500 human-end-f5 "F5 after the end of the game"
    program_alive || fail "the program is gone after F5 at the end of the game"
    check_board human-end-f5-board "still no pawn"

    step "F2: a new game"
    press F2
    reset_board
    check_board human-new-game "25 free pawns again, the tool bar as at the start" \
        "$TOOLBAR=same:$START_SHOT"
    MOVE=1
    PLAYER=1
    check_caption 1 1
}

# The boxes of F1 (the about box) and Shift+F1 (the hint): each opens one window with its
# title, which Esc closes; the game goes on as before. Needs a new game on the board.
boxes() {
    local lang=$1 key title
    for key in "F1=$ABOUT_CAPTION" "shift+F1=Information"; do
        title=${key#*=}
        key=${key%%=*}
        step "$key: the box '$title'"
        press "$key"
        expect_window 5000 "$title" "$key"
        screen_shot "$lang-box-${key/+/-}"
        echo "   screen: $WORK/$lang-box-${key/+/-}.png"
        press Escape "$BOX"
        poll 3000 gone "$BOX" || fail "Esc does not close the window '$title'"
        wait_extra_windows 500 && fail "another window appeared after '$title' closed: the $key was handled twice"
        program_alive || fail "the program is gone after the window '$title' closed"
    done
    step "the game still answers"
    check_caption 1 1
    click_pawn 1 1
    STATE[1,1]=S
    pointer_away
    check_board "$lang-after-boxes-click" "the pawn of row 1 selected by a click"
    click_pawn 1 1
    STATE[1,1]=F
    pointer_away
    check_board "$lang-after-boxes-unclick" "the pawn of row 1 free again after a second click"
}

# The settings file holds a line starting so, once the program had time to save it (it
# shows the change first).
settings_have() { poll 3000 grep -qs "^$1" "$APP/pionnade.ini"; }

# F3 opens the teaching view: a window of its own beside the main window, which keeps its
# size, that follows the selection on the board; F3 closes it. Its state is remembered.
# Needs a new game on the board.
teaching_view() {
    local lang=$1 view vx vw vh
    step "F3: the teaching view '$VIEW_CAPTION'"
    press F3
    expect_window 5000 "$VIEW_CAPTION" "F3"
    view=$BOX
    window_geometry "$view"
    vx=$WX vw=$WW vh=$WH
    echo "   view: ${WW}x$WH at $WX,$WY"
    window_geometry
    if [ "$WW" != 500 ] || [ "$WH" != 378 ]; then fail "with the view open, the window is ${WW}x$WH"; fi
    [ "$vx" -ge $((WX + WW)) ] || [ $((vx + vw)) -le "$WX" ] ||
        fail "the view ($vx, ${vw} wide) covers the main window ($WX, $WW wide)"
    settings_have 'Enseignement=1' || fail "the open view is not remembered"
    "$XPROBE" check "$view" 0 "$WORK/$lang-view.png" >/dev/null || fail "cannot grab the view"
    echo "   view: $WORK/$lang-view.png"

    step "the view follows a selection"
    click_pawn 5 1
    click_pawn 5 2
    STATE[5,1]=S
    STATE[5,2]=S
    pointer_away
    "$XPROBE" check "$view" "$TIMEOUT_MS" "$WORK/$lang-view-selection.png" \
        "0,0,$vw,$vh=changed:$WORK/$lang-view.png" | sed 's/^/   /'
    [ "${PIPESTATUS[0]}" = 0 ] || fail "the view does not change with the selection (screenshot $WORK/$lang-view-selection.png)"
    screen_shot "$lang-view-screen"
    echo "   screen: $WORK/$lang-view-screen.png"
    click_pawn 5 1
    click_pawn 5 2
    STATE[5,1]=F
    STATE[5,2]=F
    pointer_away
    check_board "$lang-view-unselected" "the pawns of row 5 free again"

    step "F3: the view closed"
    press F3
    poll 3000 gone "$view" || fail "F3 does not close the view"
    settings_have 'Enseignement=0' || fail "the closed view is not remembered"
    program_alive || fail "the program is gone after the view closed"
}

# The language chosen in the options menu gives the window its caption.
choose_language() { # the number of the language file, its name for use_language
    step "choosing the language $2 in the options menu"
    menu_language "$1"
    use_language "$2"
    check_caption "$MOVE" "$PLAYER"
    [ -f "$APP/pionnade.ini" ] || fail "the choice of a language wrote no settings beside the program"
}

# The two computers play a game by themselves: player 2 is made a random PC while player 1,
# human, is to move; then player 1 is made a PC, and the game plays itself to its end.
computer_game() {
    local start_shot=$WORK/pc-start.png held line y row rows=() caption final move player
    step "a game between the computers"
    reset_board
    check_board pc-start "25 free pawns"
    menu_player 2 3
    check_caption 1 1
    menu_player 1 2

    # Each computer move shows the pawns it takes selected for a moment: catch one.
    local expect=() r i
    for ((r = 1; r <= ROWS; r++)); do
        for ((i = 1; i <= 2 * r - 1; i++)); do expect+=("$(pawn_x "$r" "$i"),$(pawn_y "$r")=$CHOSEN"); done
    done
    held=$("$XPROBE" any "$WIN" 10000 "$WORK/pc-selection.png" "${expect[@]}") ||
        fail "no computer move showed selected pawns within 10 s (screenshot $WORK/pc-selection.png)"
    while read -r line; do
        y=${line#*,}
        y=${y%%=*}
        row=$(row_at_y "$y")
        [[ " ${rows[*]} " == *" $row "* ]] || rows+=("$row")
    done <<<"$held"
    echo "   selected by a computer: $(wc -l <<<"$held") pawn(s) of row(s) ${rows[*]} (screen: $WORK/pc-selection.png)"
    [ ${#rows[@]} -eq 1 ] || fail "a computer move selects pawns of several rows: ${rows[*]}"

    # At most 25 moves of about a second each.
    step "the end of the computers' game"
    expect_window 60000 "$END_CAPTION" "the computers' game (caption '$(xdotool getwindowname "$WIN")')"
    screen_shot pc-end-dialog
    echo "   screen: $WORK/pc-end-dialog.png"
    # The caption names the player who took the last pawn, the winner. Player 1 moved
    # first; every move takes from one row, so no fewer moves than rows.
    caption=$(xdotool getwindowname "$WIN")
    final=
    for ((move = ROWS; move <= ROWS * ROWS; move++)); do
        player=$(((move - 1) % 2 + 1))
        [ "$caption" = "$(caption_for "$move" "$player")" ] && final="$move $player" && break
    done
    [ -n "$final" ] || fail "the caption at the end is '$caption', no move of the game's"
    echo "   caption: '$caption'"
    # The dialog's OK button fills its bottom panel.
    click_at 185 137 "$BOX"
    pointer_away
    poll 3000 gone "$BOX" || fail "the OK button does not close the window '$END_CAPTION'"
    program_alive || fail "the program is gone after the end of the game"
    set_board R
    check_board pc-end "no pawn left, validate button disabled" \
        "$TOOLBAR_LEFT=same:$start_shot" "$TOOLBAR_RIGHT=changed:$start_shot"
    # shellcheck disable=SC2086 # two numbers
    check_caption $final

    step "Esc: both players human; F2: a new game"
    press Escape
    press F2
    reset_board
    MOVE=1
    PLAYER=1
    check_board pc-new-game "25 free pawns again, the tool bar as at the start" \
        "$TOOLBAR_LEFT=same:$start_shot" "$TOOLBAR_RIGHT=same:$start_shot"
    check_caption 1 1
    # Were a computer still to play, it would take pawns the checks do not expect.
    SHOT_PREFIX=pc-human
    play 5 1
    next_turn
    play 4 1 2
    next_turn
}

# --- beyond the classic game: keyboard, undo, misère ----------------------------------
# A whole move with the keyboard alone (the board has the focus at a new game; the arrows
# move a focus over the pawns, Space selects, Enter validates), its undo by Ctrl+Z and
# its redo by Ctrl+Y.
keyboard_and_undo() {
    step "keyboard: F2, then Down Down Space Right Space Return"
    press F2
    reset_board
    MOVE=1
    PLAYER=1
    check_caption 1 1
    pointer_away
    press Down
    press Down
    press space
    press Right
    press space
    STATE[3,3]=S
    STATE[3,4]=S
    check_board kbd-selected "pawns 3 and 4 of row 3 selected with the keyboard"
    press Return
    STATE[3,3]=R
    STATE[3,4]=R
    check_board kbd-played "pawns 3 and 4 of row 3 removed by Enter"
    next_turn

    step "Ctrl+Z: the move taken back"
    press ctrl+z
    STATE[3,3]=F
    STATE[3,4]=F
    MOVE=1
    PLAYER=1
    check_caption 1 1
    check_board undo "pawns 3 and 4 of row 3 back"

    step "Ctrl+Y: the move played again"
    press ctrl+y
    STATE[3,3]=R
    STATE[3,4]=R
    check_board redo "pawns 3 and 4 of row 3 removed again"
    next_turn
}

# Whoever takes the last pawn loses: the rule chosen in the options menu (its fifth item),
# player 2 made "PC", and a game the human loses: each takes pawns from the left of a row,
# so the pawns left in a row are its last ones. The computer's last move is the misère
# one: from 3 and 1 it takes all 3, leaving the human the last pawn.
misere_game() {
    local move r n i first
    local -a left=(0 1 3 5 7 9)
    # Row and count of each move, human and computer in turn.
    local -a moves=(1:1 5:8 2:1 4:1 2:1 4:3 2:1 3:2 3:3 4:3 5:1)
    step "misère: the rule from the options menu, player 2 the PC, a new game"
    options_menu Down Down Down Down Down Return
    settings_have 'Misere=1' || fail "the misère rule is not remembered in the settings"
    CAPTION_RULE='Misère - '
    menu_player 2 2
    press F2
    reset_board
    MOVE=1
    PLAYER=1
    check_caption 1 1
    SHOT_PREFIX=misere
    for move in "${moves[@]}"; do
        r=${move%%:*}
        n=${move##*:}
        first=$((2 * r - 1 - left[r] + 1))
        if [ "$PLAYER" = 1 ]; then
            local pawns=()
            for ((i = first; i < first + n; i++)); do pawns+=("$i"); done
            # The board is checked once the computer has answered, not while it plays.
            LAST=yes
            play "$r" "${pawns[@]}"
            LAST=no
        else
            step "move $MOVE, the PC: $n pawn(s) of row $r"
            for ((i = first; i < first + n; i++)); do STATE[$r,$i]=R; done
        fi
        left[r]=$((left[r] - n))
        [ "$move" = 5:1 ] && break
        next_turn
        [ "$PLAYER" = 1 ] && check_board "misere-move$((MOVE - 1))-pc" "the PC's move"
    done

    step "the end of the misère game: the human took the last pawn, the PC won"
    expect_window 5000 "$END_CAPTION" "the last pawn"
    screen_shot misere-end-dialog
    echo "   screen: $WORK/misere-end-dialog.png"
    click_at 185 137 "$BOX"
    pointer_away
    poll 3000 gone "$BOX" || fail "the OK button does not close the window '$END_CAPTION'"
    check_caption "$MOVE" 1

    step "misère off again, both players human"
    options_menu Down Down Down Down Down Return
    settings_have 'Misere=0' || fail "the normal rule is not remembered in the settings"
    CAPTION_RULE=''
    press Escape
}

# The perfect computer against the random one, on the board of 4 rows (1 3 5 7 pawns,
# nim-sum 0), with the random player first: a start that is lost for the random player
# whatever it does, since the perfect one always answers with a move back to nim-sum 0.
# Under the normal rule the perfect player is then certain to take the last pawn; from a
# start lost for the perfect player it would win only if the random one ever slipped.
# Needs both players human and the normal rule.
expert_game() {
    local caption final move
    step "the board of 4 rows, chosen in the tool bar's list"
    # The list of row counts stands between the new game button and the shapes' list; its
    # open list takes the keys: Up from 5 to 4, Return to choose, which starts a new game.
    xdotool windowfocus --sync "$WIN" 2>/dev/null || fail "xdotool could not focus the window"
    click_at 60 13
    poll 3000 extra_window_count_is 1 || fail "the list of row counts does not open"
    pointer_away
    xdotool key Up Return || fail "xdotool could not choose in the list of row counts"
    poll 3000 extra_window_count_is 0 || fail "the list of row counts stays open"
    ROWS=4
    MOVE=1
    PLAYER=1
    check_caption 1 1
    window_geometry
    if [ "$WW" != 400 ] || [ "$WH" != 328 ]; then fail "with 4 rows the window is ${WW}x$WH, expected 400x328"; fi
    reset_board
    check_board expert-start "16 free pawns in 4 rows"

    step "player 2 the expert PC, then player 1 the random PC, to move"
    menu_player 2 4
    check_caption 1 1
    menu_player 1 3

    # At most 16 moves of about a second each.
    step "the end of the game: the expert PC, player 2, took the last pawn"
    expect_window 40000 "$END_CAPTION" "the game of the expert (caption '$(xdotool getwindowname "$WIN")')"
    screen_shot expert-end-dialog
    echo "   screen: $WORK/expert-end-dialog.png"
    # The caption names the player who took the last pawn: player 2, on an even move.
    caption=$(xdotool getwindowname "$WIN")
    final=
    for ((move = 4; move <= 16; move += 2)); do
        [ "$caption" = "$(caption_for "$move" 2)" ] && final=$move && break
    done
    [ -n "$final" ] || fail "the caption at the end is '$caption': the expert PC, player 2, did not win"
    echo "   caption: '$caption'"
    click_at 185 137 "$BOX"
    pointer_away
    poll 3000 gone "$BOX" || fail "the OK button does not close the window '$END_CAPTION'"
    program_alive || fail "the program is gone after the end of the game"
    set_board R
    check_board expert-end "no pawn left"
    echo "   window: $WORK/expert-end.png"
    check_caption "$final" 2

    step "Esc: both players human again"
    press Escape
}

# The arguments of the program, and the turn it starts at.
START_ARGS=()
START_TURN=(1 1)

# A game record named on the command line: shown where it stopped, saved again with
# Ctrl+S through the real file dialog, and stepped through from the teaching view.
records() {
    local record=$APP/course.pionnade saved=$APP/saved.pionnade view vw vh
    ROWS=5
    printf '[Game "Nim"]\n[Start "1 3 5 7 9"]\n[Site "class 4"]\n\n1. 5:9 2. 4:7\n3. 3:2\n' >"$record"
    START_ARGS=("$record")
    START_TURN=(4 2)
    start_program en
    START_ARGS=()
    START_TURN=(1 1)
    step "the record opened from the command line: move 4, player 2, rows 3 to 5 played"
    reset_board
    for i in 1 2 3 4 5 6 7 8 9; do STATE[5,$i]=R; done
    for i in 1 2 3 4 5 6 7; do STATE[4,$i]=R; done
    STATE[3,1]=R
    STATE[3,2]=R
    pointer_away
    check_board record-opened "the position where the record stopped"

    step "Ctrl+S: the game saved through the desktop's file dialog"
    press ctrl+s
    expect_window 10000 "Save the game…" "Ctrl+S"
    screen_shot record-save-dialog
    echo "   dialog: $WORK/record-save-dialog.png"
    xdotool windowfocus --sync "$BOX" 2>/dev/null
    xdotool key --window "$BOX" ctrl+a
    xdotool type --window "$BOX" --delay 20 "$saved"
    xdotool key --window "$BOX" Return
    poll 5000 gone "$BOX" || fail "the file dialog does not close on Return"
    poll 5000 test -s "$saved" || fail "no record saved to $saved"
    grep -v '^\[Date ' "$saved" >"$WORK/saved-nodate.pionnade"
    printf '%s\n' '[Game "Nim"]' '[Rule "normal"]' '[Start "1 3 5 7 9"]' '[Player1 "human"]' \
        '[Player2 "human"]' '[Result "*"]' '[Site "class 4"]' '' \
        '1. 5:9 {wins} 2. 4:7 {no winning move} 3. 3:2 {throws the win away: 3:3}' \
        >"$WORK/expected.pionnade"
    cmp -s "$WORK/saved-nodate.pionnade" "$WORK/expected.pionnade" ||
        fail "the record saved differs: $(diff "$WORK/expected.pionnade" "$WORK/saved-nodate.pionnade")"
    grep -Eq '^\[Date "[0-9]{4}\.[0-9]{2}\.[0-9]{2}"\]$' "$saved" || fail "the record has no date"
    echo "   $saved: as expected"

    step "the teaching view steps back and forward through the record"
    press F3
    expect_window 5000 "$VIEW_CAPTION" "F3"
    view=$BOX
    window_geometry "$view"
    vw=$WW vh=$WH
    "$XPROBE" check "$view" 0 "$WORK/record-view.png" >/dev/null || fail "cannot grab the view"
    press ctrl+z "$view"
    press ctrl+z "$view"
    STATE[3,1]=F
    STATE[3,2]=F
    for i in 1 2 3 4 5 6 7; do STATE[4,$i]=F; done
    check_caption 2 2
    check_board record-back "two moves taken back from the view"
    "$XPROBE" check "$view" "$TIMEOUT_MS" "$WORK/record-view-back.png" \
        "0,0,$vw,$vh=changed:$WORK/record-view.png" | sed 's/^/   /'
    [ "${PIPESTATUS[0]}" = 0 ] || fail "the view does not show the moves ahead"
    # The last line of the list, at the foot of the view: the last move, ahead.
    click_at $((vw / 2)) $((vh - 14)) "$view"
    pointer_away
    STATE[3,1]=R
    STATE[3,2]=R
    for i in 1 2 3 4 5 6 7; do STATE[4,$i]=R; done
    check_caption 4 2
    check_board record-forward "the moves ahead played again from the view's list"
    press F3
    poll 3000 gone "$view" || fail "F3 does not close the view"
    close_program
}

# --- the test ---------------------------------------------------------------------------
start_program fr
human_game
boxes fr
teaching_view fr
choose_language 1 en
close_program

start_program en # the choice of English is remembered
reset_board
boxes en
computer_game
keyboard_and_undo
misere_game
expert_game
close_program

records

echo "PASS (screenshots in $WORK)"
