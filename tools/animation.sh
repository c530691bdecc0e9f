#!/usr/bin/env bash
# Makes the README's animated picture of a move: the game in its own Xvfb, from a copy of
# the built program and its data (so no settings are left behind); three pawns of the last
# row selected one after another, then played with F5. The window is grabbed as often as
# the X server allows, each new picture kept with its time, and the pictures are put
# together with those times.
#
#   tools/animation.sh [BUILD_DIR] [OUT.gif]     (defaults: build, docs/animation.gif)
# Needs Xvfb, xdotool, ImageMagick's convert and the build's pionnade_xprobe.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=${2:-docs/animation.gif}
XPROBE=$BUILD/tests/e2e/pionnade_xprobe
[ -x "$XPROBE" ] || { echo "no $XPROBE: build the target pionnade_xprobe" >&2; exit 1; }
WORK=$(mktemp -d)
XVFB_PID='' GAME_PID=''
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
xdotool mousemove 0 0
sleep 0.5
mkdir "$WORK/frames"
"$XPROBE" frames "$WIN" 2600 "$WORK/frames" >/dev/null &
PROBE=$!
sleep 0.4
# Pawns 1 to 3 of row 5 on the 5-row board: x = 250 - 25 - 4 * 42 + 10 + (i - 1) * 42.
for i in 1 2 3; do
    xdotool mousemove --sync $((X + 67 + (i - 1) * 42 + 16)) $((Y + 28 + 250 + 5 + 16)) click 1
    xdotool mousemove 0 0
    sleep 0.3
done
sleep 0.3
xdotool key F5
wait "$PROBE"

# Each picture lasts until the next one (in hundredths of a second, GIF's unit); the last
# one a second and a half.
args=()
frames=("$WORK"/frames/*.png)
for ((k = 0; k < ${#frames[@]}; k++)); do
    t=$(basename "${frames[k]}" .png)
    t=$((10#${t#*-}))
    if ((k + 1 < ${#frames[@]})); then
        next=$(basename "${frames[k + 1]}" .png)
        next=$((10#${next#*-}))
        delay=$(((next - t + 5) / 10))
        ((delay < 2)) && delay=2
    else
        delay=150
    fi
    args+=(-delay "$delay" "${frames[k]}")
done
convert "${args[@]}" -loop 0 -layers Optimize "$OUT"
echo "wrote $OUT (${#frames[@]} pictures)"
