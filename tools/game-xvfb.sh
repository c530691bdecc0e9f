# shellcheck shell=bash
# Shell helpers shared by the scripts that picture the game: a copy of the built program
# and its data in a folder of their own (so no settings are left behind), an Xvfb of its
# own, and the game's window. Sourced, not run.
#
# Sets WORK (the copy), XVFB_PID, GAME_PID, WM_PID and WIN; game_cleanup ends them all and
# removes WORK, and runs on exit.

WORK='' XVFB_PID='' GAME_PID='' WM_PID='' WIN=''

game_cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "$WORK" ] && rm -rf "$WORK"
    return 0
}

# game_copy BUILD: the program, its pictures and its language files, copied into WORK.
game_copy() {
    WORK=$(mktemp -d)
    trap game_cleanup EXIT
    cp -r "$1/pionnade" "$1/res" "$1"/*.nlg "$1"/*.nhs "$WORK/"
}

# game_xvfb WIDTHxHEIGHT: an Xvfb on a free display, which it names itself; exports DISPLAY.
game_xvfb() {
    local display
    mkfifo "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    read -r -t 20 display <"$WORK/display"
    export DISPLAY=":$display"
}

# game_start [ENV=VALUE...]: starts the copied program and waits for its main window (WIN).
# shellcheck disable=SC2120 # the environment is optional
game_start() {
    env "$@" "$WORK/pionnade" >/dev/null 2>&1 &
    GAME_PID=$!
    for _ in $(seq 100); do
        WIN=$(xdotool search --onlyvisible --name '^Pionnade \[' 2>/dev/null | head -n 1) && [ -n "$WIN" ] && return 0
        sleep 0.1
    done
    echo "the game's window did not appear" >&2
    return 1
}
