#!/usr/bin/env bash
# The packages as a user gets them. Makes the Debian package and the portable archive
# with CPack, validates the desktop entry and the AppStream data, checks that both and the
# Debian copyright file state the licence, runs lintian (an error fails, warnings are
# printed), checks the installed tree, then runs the program, as the
# unprivileged user nobody, in its own Xvfb:
#  1. the Debian package unpacked into a temporary root (dpkg-deb -x: the system is not
#     touched): French at first; English chosen in the options menu is written to
#     ~/.config/pionnade/pionnade.ini, the program's folder being read-only; started
#     again, English at once;
#  2. the same with $XDG_CONFIG_HOME set: the settings are read from there;
#  3. the same at scale 2 (QT_SCALE_FACTOR=2): the window keeps its logical size and a
#     pawn on screen is the double-size picture, pixel for pixel;
#  4. the portable archive unpacked into a folder the user owns: the settings beside the
#     program win over those in the user's configuration folder.
#
# Usage: run.sh BUILD_DIR XPROBE
#   BUILD_DIR  a build folder with everything built (its CPackConfig.cmake is used)
#   XPROBE     the helper of the end-to-end test (tests/e2e), to grab and close windows
set -uo pipefail

BUILD=$(cd "${1:?usage: run.sh BUILD_DIR XPROBE}" && pwd)
XPROBE=${2:?usage: run.sh BUILD_DIR XPROBE}
APP_ID=org.example.pionnade
OPTIONS_X=174 # the middle of the options tool button, in logical pixels
CAPTION_FR='Pionnade [Tour 1 : Joueur 1]'
CAPTION_EN='Pionnade [Move 1: Player 1]'
CAPTION_DE='Pionnade [Zug 1: Spieler 1]'
CAPTION_ES='Pionnade [Turno 1: Jugador 1]'

# now_ms, step, poll
source "$(dirname "${BASH_SOURCE[0]}")/../x11/xvfb.sh"
fail() {
    echo "FAIL: $*" >&2
    [ -s "${WORK:-}/program.log" ] && tail -n 20 "$WORK/program.log" >&2
    [ -n "${WORK:-}" ] && echo "Files kept in $WORK" >&2 && KEEP=1
    exit 1
}

for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli Xvfb xdotool setpriv compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps installs it)"
done
[ -x "$XPROBE" ] || fail "no helper at $XPROBE"
id nobody >/dev/null 2>&1 || fail "there is no user nobody to run the program as"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-package.XXXXXX")
chmod 755 "$WORK" # the user nobody reads the unpacked trees in it
KEEP=
XVFB_PID=
GAME_PID=
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null && wait "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    [ -z "$KEEP" ] && rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
echo "Work folder: $WORK"

# --- the packages -----------------------------------------------------------------------
step "making the packages"
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 5 "$WORK/cpack.log")"
DEB=$(ls "$WORK"/out/*.deb 2>/dev/null | head -n 1)
TGZ=$(ls "$WORK"/out/*.tar.gz 2>/dev/null | head -n 1)
[ -f "$DEB" ] && [ -f "$TGZ" ] || fail "cpack made no .deb or no .tar.gz: $(ls "$WORK/out")"
echo "   $(basename "$DEB"), $(basename "$TGZ")"

ROOT=$WORK/root
dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb cannot unpack $DEB"
PORTABLE=$WORK/portable
mkdir "$PORTABLE" && tar -xzf "$TGZ" -C "$PORTABLE" --strip-components=1 || fail "cannot unpack $TGZ"

# The tree of both: one program folder with every data file, the launcher on PATH, and the
# desktop's files.
check_tree() {
    local top=$1 path
    local files=(
        games/pionnade lib/pionnade/pionnade lib/pionnade/0.nlg lib/pionnade/0.nhs
        lib/pionnade/res/hand.cur lib/pionnade/res/coupe.bmp lib/pionnade/res/coupe@2x.bmp
        lib/pionnade/res/boule_bleue@2x.bmp lib/pionnade/res/vorel@2x.bmp
        lib/pionnade/res/selection.wav lib/pionnade/res/coup.wav lib/pionnade/res/fin.wav
        share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml
        share/man/man6/pionnade.6.gz share/doc/pionnade/copyright share/doc/pionnade/changelog.gz
    )
    for size in 16 22 24 32 48 64 128 256; do
        files+=("share/icons/hicolor/${size}x$size/apps/$APP_ID.png")
    done
    for path in "${files[@]}"; do
        [ -f "$top/$path" ] || fail "$(basename "$2") lacks $path"
    done
    [ "$(readlink "$top/games/pionnade")" = ../lib/pionnade/pionnade ] ||
        fail "games/pionnade is not a relative link to the program in $(basename "$2")"
    for size in 16 48 256; do
        identify -format '%wx%h' "$top/share/icons/hicolor/${size}x$size/apps/$APP_ID.png" |
            grep -qx "${size}x$size" || fail "the ${size}x$size icon has another size"
    done
}
check_tree "$ROOT/usr" "$DEB"
check_tree "$PORTABLE" "$TGZ"
[ -z "$(ls "$ROOT/usr/lib/pionnade/"*.ini 2>/dev/null)" ] || fail "the package holds a settings file"

step "validating the desktop entry and the AppStream data"
desktop-file-validate "$ROOT/usr/share/applications/$APP_ID.desktop" ||
    fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"

step "the licence: GPL-3.0-or-later"
COPYRIGHT=$ROOT/usr/share/doc/pionnade/copyright
METAINFO=$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml
[ "$(grep -c '^License: GPL-3.0-or-later$' "$COPYRIGHT")" = 2 ] ||
    fail "the copyright file does not give GPL-3.0-or-later to every file, with its own paragraph"
grep -q '/usr/share/common-licenses/GPL-3"' "$COPYRIGHT" ||
    fail "the copyright file does not point to the system's copy of the licence"
grep -qi 'rights reserved' "$COPYRIGHT" && fail "the copyright file still reserves every right"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$METAINFO" ||
    fail "the AppStream data does not name GPL-3.0-or-later"

step "lintian"
lintian --tag-display-limit 0 "$DEB" >"$WORK/lintian.txt" 2>&1
sed 's/^/   /' "$WORK/lintian.txt"
grep -q '^E:' "$WORK/lintian.txt" && fail "lintian reports errors"

# --- the program, as an ordinary user ---------------------------------------------------
start_xvfb() {
    local fifo=$WORK/xvfb.display display=
    mkfifo "$fifo"
    # -displayfd: the server takes a free display number and tells it.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    read -r -t 20 display <"$fifo"
    [ -n "$display" ] || fail "Xvfb did not start"
    export DISPLAY=":$display"
    poll 10000 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb does not answer"
}

USER_HOME=$WORK/home
mkdir -p "$USER_HOME" && chown nobody: "$USER_HOME"
# Runs the program as nobody with a clean environment and the package's games/ on PATH.
start_game() { # EXPECTED_CAPTION PROGRAM [NAME=VALUE...]
    local expected=$1 program=$2 name=
    shift 2
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i DISPLAY="$DISPLAY" HOME="$USER_HOME" PATH="$ROOT/usr/games:/usr/bin:/bin" \
        QT_QPA_PLATFORM=xcb "$@" \
        "$program" >>"$WORK/program.log" 2>&1 &
    GAME_PID=$!
    window_shown() {
        WIN=$(xdotool search --onlyvisible --name '^Pionnade' 2>/dev/null | head -n 1)
        [ -n "$WIN" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended at start"
        return 1
    }
    poll 30000 window_shown || fail "no window named Pionnade within 30 s"
    caption_is() { name=$(xdotool getwindowname "$WIN" 2>/dev/null) && [ "$name" = "$expected" ]; }
    poll 5000 caption_is || fail "the caption is '$name', expected '$expected'"
    echo "   window '$name'"
}
close_game() {
    "$XPROBE" close "$WIN"
    ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
    poll 10000 ended || fail "the program still runs 10 s after its window was closed"
    wait "$GAME_PID" || fail "the program ended with status $?"
    GAME_PID=
}
menus_open() { [ "$("$XPROBE" windows 2>/dev/null | wc -l)" -ge "$1" ]; }
# The options menu, then Language (the fourth item), then the language file $1.
choose_language() {
    local geometry keys=(Down Down Down Down Right) k
    for ((k = 0; k < $1; k++)); do keys+=(Down); done
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    xdotool windowfocus --sync "$WIN" mousemove --sync $((X + OPTIONS_X)) $((Y + 13)) click 1
    poll 3000 menus_open 2 || fail "the options menu does not open"
    xdotool mousemove 0 0
    for k in "${keys[@]}"; do
        xdotool key "$k"
        [ "$k" = Right ] && { poll 3000 menus_open 3 || fail "the language menu does not open"; }
    done
    xdotool key Return
}
settings_say() { [ -f "$1" ] && grep -q "^Langue=$2" "$1"; }

start_xvfb
INSTALLED=$ROOT/usr/games/pionnade
CONFIG=$USER_HOME/.config/pionnade/pionnade.ini

step "the installed package as nobody: a language chosen goes to ~/.config"
start_game "$CAPTION_FR" pionnade # the launcher, found on PATH
choose_language 1
caption_en() { [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" = "$CAPTION_EN" ]; }
poll 5000 caption_en || fail "choosing English did not change the caption"
grep -q 'Unable to write' "$WORK/program.log" && fail "the program could not write its settings"
settings_say "$CONFIG" 1.nlg || fail "no settings with English in $CONFIG"
[ "$(stat -c %U "$CONFIG")" = nobody ] || fail "$CONFIG does not belong to the user"
[ -z "$(ls "$ROOT/usr/lib/pionnade/"*.ini 2>/dev/null)" ] || fail "settings written into the program's folder"
close_game
step "started again: English at once"
start_game "$CAPTION_EN" "$INSTALLED"
close_game

step "with \$XDG_CONFIG_HOME set, the settings come from there"
XDG=$WORK/xdg
mkdir -p "$XDG/pionnade" && printf '[Config]\r\nLangue=2.nlg\r\n' >"$XDG/pionnade/pionnade.ini"
chown -R nobody: "$XDG"
start_game "$CAPTION_DE" "$INSTALLED" XDG_CONFIG_HOME="$XDG"
close_game

step "at scale 2: the same window in logical pixels, pawns drawn at twice the size"
start_game "$CAPTION_EN" "$INSTALLED" QT_SCALE_FACTOR=2
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "${WIDTH}x$HEIGHT" = 1000x756 ] || fail "the window is ${WIDTH}x$HEIGHT at scale 2, expected 1000x756"
xdotool mousemove 0 0
sleep 0.3
"$XPROBE" check "$WIN" 0 "$WORK/scale2.png" >/dev/null || fail "cannot grab the window"
# The first pawn of a 5-row board lies at 235,83 (logical), 64 x 64 device pixels.
PAWN=$ROOT/usr/lib/pionnade/res/boule_bleue
convert "$WORK/scale2.png" -crop 64x64+470+166 +repage -alpha off "$WORK/pawn.png"
convert "$PAWN.bmp" -scale 200% "$WORK/doubled.png"
sharp=$(compare -metric AE "$WORK/pawn.png" "$PAWN@2x.bmp" null: 2>&1)
doubled=$(compare -metric AE "$WORK/pawn.png" "$WORK/doubled.png" null: 2>&1)
echo "   pixels unlike the double-size picture: $sharp; unlike the 32 x 32 one doubled: $doubled"
[ "$sharp" = 0 ] || fail "the pawn on screen is not the double-size picture ($WORK/scale2.png)"
close_game

step "the portable folder the user owns keeps the settings beside the program"
chown -R nobody: "$PORTABLE"
printf '[Config]\r\nLangue=3.nlg\r\n' >"$PORTABLE/lib/pionnade/pionnade.ini"
start_game "$CAPTION_ES" "$PORTABLE/games/pionnade"
close_game
settings_say "$CONFIG" 1.nlg || fail "the portable program changed $CONFIG"

step "done"
