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
# shellcheck source=tools/game-xvfb.sh
. tools/game-xvfb.sh
game_copy "$BUILD"
game_xvfb 800x600
game_start
eval "$(xdotool getwindowgeometry --shell "$WIN")"
# Pawns 3 and 4 of row 4 on the 5-row board: x = 250 - 25 - 3 * 42 + 10 + (i - 1) * 42.
for i in 3 4; do
    xdotool mousemove --sync $((X + 109 + (i - 1) * 42 + 16)) $((Y + 28 + 200 + 5 + 16)) click 1
done
xdotool mousemove 0 0
sleep 0.5
import -window "$WIN" "$OUT"
echo "wrote $OUT"
