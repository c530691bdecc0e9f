#!/usr/bin/env bash
# Makes the README's screenshot: the game in its own Xvfb, from a copy of the built program
# and its data (so no settings are left behind), two pawns of the fourth row selected.
#
#   tools/screenshot.sh [BUILD_DIR] [OUT.png]     (defaults: build, docs/pionnade.png)
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=${2:-docs/pionnade.png}
WORK=$(mktemp -d)
XVFB_PID= GAME_PID=
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
cp -r "$BUILD/pionnade" "$BUILD/res" "$BUILD"/*.nlg "$BUILD"/*.nhs "$WORK/"
mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 20 display <"$WORK/display"
export DISPLAY=":$display"
"$WORK/pionnade" >/dev/null 2>&1 &
GAME_PID=$!
WIN=
for _ in $(seq 100); do
    WIN=$(xdotool search --onlyvisible --name '^Pionnade \[' 2>/dev/null | head -n 1) && [ -n "$WIN" ] && break
    sleep 0.1
done
[ -n "$WIN" ] || { echo "the game's window did not appear" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$WIN")"
# Pawns 3 and 4 of row 4 on the 5-row board: x = 250 - 25 - 3 * 42 + 10 + (i - 1) * 42.
for i in 3 4; do
    xdotool mousemove --sync $((X + 109 + (i - 1) * 42 + 16)) $((Y + 28 + 200 + 5 + 16)) click 1
done
xdotool mousemove 0 0
sleep 0.5
import -window "$WIN" "$OUT"
echo "wrote $OUT"
