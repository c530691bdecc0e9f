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
# shellcheck source=tools/game-xvfb.sh
. tools/game-xvfb.sh
game_copy "$BUILD"
game_xvfb 800x600
game_start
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
