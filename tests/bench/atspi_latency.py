#!/usr/bin/python3
"""How long the game takes to answer a screen reader while two computers play.

Runs inside its own D-Bus session (atspi-bench.sh): starts the AT-SPI bus, then the game;
makes both players "PC" from the options menu, so that the game plays itself, and asks
the board's name over AT-SPI at most every 40 ms (the next question goes once the answer
is in), each time past the client's cache, timing each answer. At the end of each game it
closes the end-of-game dialog and starts a new one with F2, until the questions asked
during games add up to the time asked for. Only the questions asked while the computers
play are counted.

Usage: atspi_latency.py PROGRAM AT-SPI-BUS-LAUNCHER LOG-FOLDER SECONDS
"""
import math
import os
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from atspi_session import Session  # noqa: E402

PROGRAM, LAUNCHER, WORK = sys.argv[1:4]
SECONDS = float(sys.argv[4])
PERIOD = 0.040  # seconds between two questions
TIMEOUT = 15  # seconds for anything the script waits for
END = "Partie Terminée"  # the end-of-game dialog's caption


def fail(text):
    print(f"atspi-bench: {text}", file=sys.stderr, flush=True)
    sys.exit(1)


def dialog_shown():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{END}$"],
                           capture_output=True, text=True)
    return bool(found.stdout.split())


def percentile(ordered, p):
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def report(latencies, games, loads):
    ordered = sorted(latencies)
    ms = [x * 1000 for x in ordered]
    p95, top = percentile(ms, 95), ms[-1]
    print(f"questions: {len(ms)}, at most one every {PERIOD * 1000:.0f} ms, during games "
          f"between two PC ({games} ended)")
    print(f"load (1-minute average): {min(loads):.2f} to {max(loads):.2f}")
    print(f"answer time: median {statistics.median(ms):.1f} ms, p95 {p95:.1f} ms, "
          f"p99 {percentile(ms, 99):.1f} ms, max {top:.1f} ms (min {ms[0]:.2f} ms)")
    print(f"goal: p95 <= 50 ms: {'met' if p95 <= 50 else 'missed'}; "
          f"max <= 150 ms: {'met' if top <= 150 else 'missed'}")


def run():
    session.start_bus(LAUNCHER)
    import pyatspi  # connects to the AT-SPI bus, which is up by now
    from gi.repository import Atspi

    # A slow answer is a figure, not a failure: no call gives up before 10 s (the client
    # library's default is 800 ms).
    Atspi.set_timeout(10000, 15000)
    wait_until = session.wait_until
    frame, window_id = session.start_game(PROGRAM)

    def find(name, root=None):
        return wait_until(lambda: pyatspi.findDescendant(
            root or frame, lambda x: x is not None and x.name == name), f"no object named '{name}'")

    def keys(*names):
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)

    def press(obj, action):
        actions = obj.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index(action))

    board = wait_until(lambda: pyatspi.findDescendant(
        frame, lambda x: x is not None and x.name.startswith("Ligne 1, ")
        and x.getRole() != pyatspi.ROLE_CHECK_BOX), "no row 1").parent
    board_name, board_role = board.name, board.getRole()

    def new_board():
        # Each new game has a board of its own, a child of the main window.
        frame.clear_cache()
        for child in frame:
            if child is not None and child.getRole() == board_role and child.name == board_name:
                return child
        return None
    options = find("Options")

    # The options menu, walked with the keys: player 2, then player 1, made "PC". Player 1
    # is to move: from then on the game plays itself.
    for walk in (("Down", "Down", "Down", "Right", "Down", "Return"),
                 ("Down", "Down", "Right", "Down", "Return")):
        press(options, "ShowMenu")
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--delay", "150", *walk], check=True)
        time.sleep(0.3)

    # The end of a game is seen from the X server (the dialog's window), never by asking
    # the game, which may be in the middle of a move.
    over = threading.Event()
    stop = threading.Event()

    def watch():
        while not stop.is_set():
            if not over.is_set() and dialog_shown():
                over.set()
            time.sleep(0.1)

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    latencies, loads, games = [], [os.getloadavg()[0]], 0
    following = mark = time.monotonic()
    played = 0.0  # seconds of questions during games
    while played < SECONDS:
        if over.is_set():
            games += 1
            dialog = wait_until(lambda: pyatspi.findDescendant(
                pyatspi.Registry.getDesktop(0),
                lambda x: x is not None and x.name == END), "no end-of-game dialog on the bus")
            press(find("OK", root=dialog), "Press")
            wait_until(lambda: not dialog_shown(), "the end-of-game dialog does not close")
            loads.append(os.getloadavg()[0])
            over.clear()
            keys("F2")
            board = wait_until(new_board, "no board after F2")
            following = mark = time.monotonic()
            continue
        now = time.monotonic()
        if now < following:
            time.sleep(following - now)
        asked = time.monotonic()
        board.clear_cache()  # past the client's cache: the game itself answers
        name = board.get_name()
        if not name:
            fail("the board has no name")
        answered = time.monotonic()
        latencies.append(answered - asked)
        played += answered - mark
        following, mark = asked + PERIOD, answered
    stop.set()
    watcher.join()
    loads.append(os.getloadavg()[0])
    session.check_game()
    caption = subprocess.run(["xdotool", "getwindowname", window_id],
                             capture_output=True, text=True).stdout
    if games == 0 and "Tour 1 " in caption:
        fail(f"the computers do not play (the caption reads {caption.strip()!r})")
    report(latencies, games, loads)


session = Session(WORK, TIMEOUT, fail)
try:
    run()
finally:
    session.stop()
