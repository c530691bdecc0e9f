#!/usr/bin/env bash
# The sounds through a real sound server: a PulseAudio server of the test's own, its only
# output a null sink, recorded from the sink's monitor with parec. The real program runs in
# its own Xvfb and is played with the keyboard (Space selects the focused pawn, Enter plays):
#  1. with Sons=1 in its settings: the pawn selected is heard, then the move;
#  2. with the sounds off (no setting): a pawn selected and a move, and nothing is heard;
#  3. with Sons=1 and no server: the move is played at once, nothing is heard, the program
#     ends at once; the sound call, timed by the helper, returns at once, with no server
#     and with a server that takes the connection but never answers (the helper then ends
#     within its half a second of grace).
# The server runs as whoever runs the test, root included, with its own runtime folder
# and socket; every wait has a time limit and the server dies with the test.
#
# Usage: run.sh PROGRAM XPROBE SOUND_PROBE
#   PROGRAM      the built game; its data files lie beside it (res/, the language files).
#   XPROBE       the helper of the end-to-end test (tests/e2e), to close windows.
#   SOUND_PROBE  the helper of this test (tests/sound), that times the sound call.
# Needs Xvfb, xdotool, pulseaudio, pactl and parec (Debian: pulseaudio, pulseaudio-utils)
# and libcanberra with its PulseAudio driver (libcanberra0, libcanberra-pulse).
set -uo pipefail

PROGRAM=${1:?usage: run.sh PROGRAM XPROBE SOUND_PROBE}
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")
XPROBE=${2:?usage: run.sh PROGRAM XPROBE SOUND_PROBE}
SOUND_PROBE=${3:?usage: run.sh PROGRAM XPROBE SOUND_PROBE}
BUILT=$(dirname "$PROGRAM")
SINK=pionnade_test
# A sample louder than this (of 32767) is heard: the sounds peak near 5000, the null
# sink's silence is 0.
THRESHOLD=300
# The longest sound call allowed, in microseconds: a busy machine may hold any call a few
# milliseconds; waiting on the server would take hundreds.
LONGEST_CALL_US=50000

fail() {
    echo "FAIL: $*" >&2
    [ -n "${WORK:-}" ] && [ -s "$WORK/program.log" ] && tail -n 20 "$WORK/program.log" >&2
    [ -n "${WORK:-}" ] && [ -s "$WORK/pulse.log" ] && tail -n 20 "$WORK/pulse.log" >&2
    [ -n "${WORK:-}" ] && echo "Files kept in $WORK" >&2 && KEEP=1
    exit 1
}
# now_ms, step, poll, start_xvfb
source "$(dirname "${BASH_SOURCE[0]}")/../x11/xvfb.sh"

[ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
[ -x "$XPROBE" ] || fail "no helper at $XPROBE (build the target pionnade_xprobe)"
[ -x "$SOUND_PROBE" ] || fail "no helper at $SOUND_PROBE (build the target pionnade_sound_probe)"
for tool in Xvfb xdotool pulseaudio pactl parec python3 timeout; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps installs it)"
done
for sound in selection coup fin; do
    [ -f "$BUILT/res/$sound.wav" ] || fail "no res/$sound.wav beside the program"
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-sound.XXXXXX")
echo "Logs: $WORK"
KEEP=
APP=$WORK/app
copy_game "$PROGRAM" "$APP" || fail "cannot copy the program and its data files to $APP"
# The server's and the clients' own folders: nothing of the user's session is used.
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" || fail "cannot make $HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR" || fail "cannot make $XDG_RUNTIME_DIR"
SOCKET=$WORK/pulse.socket
unset PULSE_SERVER

XVFB_PID=''
PULSE_PID=''
PAREC_PID=''
PROGRAM_PID=''
MUTE_PID=''
stop() { # PID: ends it, at worst with SIGKILL after 2 s
    [ -n "$1" ] || return 0
    kill -CONT "$1" 2>/dev/null
    kill "$1" 2>/dev/null
    ended() { ! kill -0 "$1" 2>/dev/null; }
    poll 2000 ended "$1" || kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
cleanup() {
    stop "$PROGRAM_PID"
    stop "$MUTE_PID"
    stop "$PAREC_PID"
    stop "$PULSE_PID"
    stop "$XVFB_PID"
    [ -z "$KEEP" ] && rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- the sound server -------------------------------------------------------------------
step "starting a sound server on a null sink"
# No D-Bus, no X11, no default script; --system=false lets root run a per-user server.
# timeout: it ends by itself should the test be killed.
env -u DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled: timeout 300 \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --use-pid-file=no \
    --disable-shm=yes --log-target="file:$WORK/pulse.log" \
    -L "module-null-sink sink_name=$SINK" \
    -L "module-native-protocol-unix socket=$SOCKET auth-anonymous=1" >"$WORK/pulse.out" 2>&1 &
PULSE_PID=$!
server_up() { PULSE_SERVER="unix:$SOCKET" timeout 2 pactl info >/dev/null 2>&1; }
poll 15000 server_up || fail "the sound server did not answer within 15 s"
echo "   $(PULSE_SERVER="unix:$SOCKET" pactl list short sinks | head -n 1)"

# record FILE: records the sink's monitor into FILE until stop_recording.
record() {
    PULSE_SERVER="unix:$SOCKET" timeout 60 parec -d "$SINK.monitor" --format=s16le \
        --rate=44100 --channels=1 --latency-msec=20 >"$1" 2>>"$WORK/parec.log" &
    PAREC_PID=$!
    # parec writes once its stream runs; until then a sound would not be caught.
    recording() { PULSE_SERVER="unix:$SOCKET" pactl list short source-outputs | grep -q .; }
    poll 5000 recording || fail "parec does not record"
}
stop_recording() {
    stop "$PAREC_PID"
    PAREC_PID=
}
# peak FILE: the loudest sample recorded.
peak() {
    python3 -c '
import array, sys
data = open(sys.argv[1], "rb").read()
samples = array.array("h", data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0))' "$1"
}
heard() { [ "$(peak "$1")" -gt "$THRESHOLD" ]; }

# --- the program ------------------------------------------------------------------------
start_xvfb "$WORK/xvfb.log" 65 66 67 68 69 || fail "could not start Xvfb on any display from :65 to :69"

program_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
# start_game SETTINGS NAME=VALUE...: the program with that settings file and environment.
start_game() {
    local settings=$1
    shift
    rm -f "$APP/pionnade.ini"
    [ -n "$settings" ] && printf '%s' "$settings" >"$APP/pionnade.ini"
    (cd "$APP" && exec env QT_QPA_PLATFORM=xcb "$@" ./"$(basename "$PROGRAM")") \
        >>"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    window_shown() {
        WIN=$(xdotool search --onlyvisible --name '^Pionnade \[' 2>/dev/null | head -n 1)
        [ -n "$WIN" ] || { program_ended && fail "the program ended without showing its window"; }
    }
    poll 30000 window_shown || fail "no window named Pionnade appeared within 30 s"
    xdotool windowfocus --sync "$WIN" 2>/dev/null || fail "xdotool could not focus the window"
}
close_game() {
    local started
    started=$(now_ms)
    "$XPROBE" close "$WIN"
    poll 5000 program_ended || fail "the program still runs 5 s after its window was closed"
    wait "$PROGRAM_PID" || fail "the program ended with status $?"
    PROGRAM_PID=
    echo "   closed in $(($(now_ms) - started)) ms"
}
caption_is() { [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" = "$1" ]; }
key() { xdotool key "$1"; }
# The move: the focused pawn (the first of the last row) selected, then played.
select_pawn() { key space; }
play_move() {
    key Return
    poll 5000 caption_is 'Pionnade [Tour 2 : Joueur 2]' || fail "the move was not played"
}

step "sounds on (Sons=1): the selection, then the move, are heard"
start_game $'[Config]\r\nSons=1\r\n' PULSE_SERVER="unix:$SOCKET"
record "$WORK/start.raw"
sleep 0.5
stop_recording
heard "$WORK/start.raw" && fail "a sound was heard before any move"
record "$WORK/selection.raw"
select_pawn
poll 10000 heard "$WORK/selection.raw" || fail "no sound heard within 10 s of the selection"
echo "   selection: peak $(peak "$WORK/selection.raw")"
sleep 0.5 # the selection's sound (70 ms) is over
stop_recording
record "$WORK/move.raw"
play_move
poll 10000 heard "$WORK/move.raw" || fail "no sound heard within 10 s of the move"
echo "   move: peak $(peak "$WORK/move.raw")"
stop_recording
close_game

step "sounds off: nothing is heard"
start_game '' PULSE_SERVER="unix:$SOCKET"
record "$WORK/off.raw"
select_pawn
play_move
sleep 1
stop_recording
heard "$WORK/off.raw" && fail "a sound was heard with the sounds off (peak $(peak "$WORK/off.raw"))"
echo "   peak $(peak "$WORK/off.raw")"
close_game

step "no server: the move at once, in silence, and a prompt end"
record "$WORK/none.raw"
start_game $'[Config]\r\nSons=1\r\n' PULSE_SERVER="unix:$WORK/no-server.socket"
started=$(now_ms)
select_pawn
play_move
echo "   the move shown after $(($(now_ms) - started)) ms"
close_game
stop_recording
heard "$WORK/none.raw" && fail "a sound was heard with no server"

# timed_probe NAME=VALUE...: the helper's longest call and its run, within their limits.
timed_probe() {
    local started out longest took
    started=$(now_ms)
    out=$(env "$@" timeout 10 "$SOUND_PROBE" "$APP/res/coup.wav" 20) || fail "the sound probe failed or hung: $out"
    took=$(($(now_ms) - started))
    longest=$(sed -n 's/^longest call: \([0-9]*\) us$/\1/p' <<<"$out")
    echo "   longest call $longest us, the whole run (20 calls 20 ms apart, then the end) $took ms"
    [ -n "$longest" ] || fail "the sound probe said '$out'"
    [ "$longest" -le "$LONGEST_CALL_US" ] || fail "a sound call took $longest us"
    [ "$took" -le 3000 ] || fail "the sound probe took $took ms to play and end"
}
step "the sound call with no server"
timed_probe PULSE_SERVER="unix:$WORK/no-server.socket"
step "the sound call with a server that never answers"
# A socket that takes connections and never says a word: the library waits on it, the
# caller does not, and the program's end leaves the waiting thread behind.
MUTE=$WORK/mute.socket
timeout 60 python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])' "$MUTE" &
MUTE_PID=$!
poll 5000 test -S "$MUTE" || fail "the silent server did not start"
timed_probe PULSE_SERVER="unix:$MUTE"
stop "$MUTE_PID"
MUTE_PID=

step "done"
