#!/usr/bin/env bash
# Makes the README's screenshot of the teaching view: the game in its own Xvfb, from a
# copy of the built program and its data, with the view remembered open in its settings so
# that it opens beside the window at start; two moves played, so that the view lists them
# with their verdicts, then two pawns of the last row selected, so that the view tells what
# that move would leave. The picture holds both windows.
#
#   tools/screenshot-enseignement.sh [BUILD_DIR] [OUT.png] [LANGUAGE] [SCALE]
#       (defaults: build, docs/enseignement.png, 0 (French), 1)
# Needs Xvfb, xdotool, xwininfo and ImageMagick (import, convert); with openbox installed, the
# windows have their title bars.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=${2:-docs/enseignement.png}
LANGUE=${3:-0}
SCALE=${4:-1}
# shellcheck source=tools/game-xvfb.sh
. tools/game-xvfb.sh
game_copy "$BUILD"
printf '[Config]\r\nLangue=%s.nlg\r\nEnseignement=1\r\n' "$LANGUE" >"$WORK/pionnade.ini"
game_xvfb $((1024 * SCALE))x$((640 * SCALE))
TITLE=0
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    TITLE=$((30 * SCALE)) # room for the title bars above the windows
    sleep 1
fi
game_start QT_SCALE_FACTOR="$SCALE"
sleep 0.5
# The client area's place on the screen (xdotool's may be the frame's under a manager).
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print "X=" x " Y=" y " WIDTH=" w " HEIGHT=" h}'; }
eval "$(client "$WIN")"
MX=$X MY=$Y MW=$WIDTH MH=$HEIGHT
# Pawn i of row r on the 5-row board: x = 250 - 25 - (r - 1) * 42 + 10 + (i - 1) * 42.
pion() {
    xdotool mousemove --sync $((MX + (235 - ($1 - 1) * 42 + ($2 - 1) * 42 + 16) * SCALE)) \
        $((MY + (28 + $1 * 50 + 5 + 16) * SCALE)) click 1
}
# Two moves, each throwing the win away: the list names the winning ones.
pion 1 1
xdotool key F5
sleep 0.3
pion 4 1
xdotool key F5
sleep 0.3
pion 5 1
pion 5 2
xdotool mousemove 0 0
sleep 0.5
# Both windows: from the leftmost to the rightmost, with a margin.
VIEW=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$WIN" | head -n 1)
[ -n "$VIEW" ] || { echo "the teaching view did not open" >&2; exit 1; }
eval "$(client "$VIEW")"
M=$((8 * SCALE))
LEFT=$((X < MX ? X : MX))
TOP=$((Y < MY ? Y : MY))
RIGHT=$((X + WIDTH > MX + MW ? X + WIDTH : MX + MW))
BOTTOM=$((Y + HEIGHT > MY + MH ? Y + HEIGHT : MY + MH))
TOP=$((TOP - TITLE))
import -window root "$WORK/screen.png"
convert "$WORK/screen.png" -crop $((RIGHT - LEFT + 2 * M))x$((BOTTOM - TOP + 2 * M))+$((LEFT - M))+$((TOP - M)) \
    +repage "$OUT"
echo "wrote $OUT"
