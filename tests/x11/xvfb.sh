# Shell helpers shared by the test scripts that run the program in their own X server.
# Sourced, not run.

now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }

# step TEXT: says what the script does next, with the seconds since it sourced this file.
STARTED_MS=$(now_ms)
step() { echo "== $*  [$((($(now_ms) - STARTED_MS) / 1000)) s]"; }

# poll MS COMMAND...: repeats the command every 50 ms until it succeeds or the time (in ms)
# has passed.
poll() {
    local end=$(($(now_ms) + $1))
    shift
    until "$@"; do
        [ "$(now_ms)" -ge "$end" ] && return 1
        sleep 0.05
    done
}

# start_xvfb LOG DISPLAY...: starts Xvfb on the first free display of the list, exports
# DISPLAY and sets XVFB_PID; fails when none starts. -noreset: else the server resets
# whenever its last client leaves (between two xdotool calls, or when the program ends)
# and turns away who connects meanwhile.
start_xvfb() {
    local log=$1 d
    shift
    for d in "$@"; do
        [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] && continue
        Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp -br -noreset >"$log" 2>&1 &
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

# stop_xvfb: ends the X server that start_xvfb started, if any.
stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] || return 0
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# copy_game PROGRAM FOLDER: the built program and its data files (res/, the language files
# beside it) copied into FOLDER, which is made: the copy keeps its settings there, never in
# the build.
copy_game() {
    local built
    built=$(dirname "$1")
    mkdir -p "$2" && cp -r "$1" "$built/res" "$built"/*.nlg "$built"/*.nhs "$2/"
}
