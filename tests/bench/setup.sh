# The set-up of the start-up benchmarks: the programs and tools checked, a work folder, an
# X server of their own with a black root on the first free display of DISPLAYS, and a
# session's private runtime folder, as a desktop gives one; all of it ended and removed when
# the script ends. Sourced, not run:
#
#   source setup.sh NAME "DISPLAYS" PROGRAM... -- TOOL...
#
# NAME names the messages and the work folder. Sets WORK and DISPLAY; defines die.
BENCH_NAME=$1
BENCH_DISPLAYS=$2
shift 2
die() {
    echo "$BENCH_NAME: $*" >&2
    exit 1
}
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    [ -x "$1" ] || die "missing $1: build first"
    shift
done
shift
for tool in Xvfb xdotool "$@"; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/pionnade-$BENCH_NAME.XXXXXX")
# start_xvfb, stop_xvfb, copy_game
source "$(dirname "${BASH_SOURCE[0]}")/../x11/xvfb.sh"
XVFB_PID=
cleanup() {
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# shellcheck disable=SC2086 # one display a word
start_xvfb "$WORK/xvfb.log" $BENCH_DISPLAYS ||
    die "could not start Xvfb on any display of: $BENCH_DISPLAYS"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
