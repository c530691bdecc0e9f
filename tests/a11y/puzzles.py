#!/usr/bin/python3
"""Puzzles through AT-SPI alone, as a screen reader's user solves them, with the real
program in its own X server: F6 turns the window into a puzzle, announced with its rating
and the player's "Classement : N" in the caption; a puzzle solved moves the rating up and
one missed moves it down, each verdict announced with the winning move and shown in the
line under the board, with no box to close; "Réessayer" replays the missed one unrated;
the rating is the same after a restart; a series, numbered, ends at its first miss; F6
gives back the game as it was. The moves are AT-SPI actions on the pawns; the
winning move is worked out here from the rows' names, by a search over the rules alone.

Usage: puzzles.py PROGRAM AT-SPI-BUS-LAUNCHER LOG-FOLDER (through run.sh)
"""
import functools
import re
import sys

from atspi_session import Session

PROGRAM, LAUNCHER, WORK = sys.argv[1:4]
TIMEOUT = 10
session = Session(WORK, TIMEOUT)
step, fail = session.step, session.fail


@functools.lru_cache(maxsize=None)
def lost(rows, misere):
    """The player to move loses: by the rules alone, over the rows' counts sorted."""
    if sum(rows) == 0:
        return not misere
    for i, count in enumerate(rows):
        for k in range(1, count + 1):
            after = list(rows)
            after[i] -= k
            if lost(tuple(sorted(after)), misere):
                return False
    return True


def moves(counts, misere):
    """Every legal move (row, count), the winning ones first."""
    out = []
    for row, count in counts.items():
        for k in range(1, count + 1):
            after = dict(counts)
            after[row] -= k
            out.append((lost(tuple(sorted(after.values())), misere), row, k))
    out.sort(reverse=True)
    return [(row, k) for win, row, k in out], sum(win for win, _, _ in out)


def run():
    session.start_bus(LAUNCHER)
    import pyatspi

    wait_until, act = session.wait_until, session.act
    heard, menus = session.heard, session.menus
    state = {}

    def start():
        step("starting the game")
        heard.clear()
        state["frame"], state["window"] = session.start_game(PROGRAM)

    def find(name, role=None, root=None):
        return session.find(root or state["frame"], name, role)

    def keys(*names):
        session.keys(state["window"], *names)

    def heard_starting(prefix, what):
        text = wait_until(lambda: next((h for h in heard if h.startswith(prefix)), None),
                          f"nothing starting '{prefix}' was announced {what} (heard: {heard})")
        print(f"   heard: '{text}'", flush=True)
        heard.clear()
        return text

    def caption():
        return state["frame"].name

    def rating():
        found = re.search(r"Classement : (\d+)", caption())
        if not found:
            fail(f"no 'Classement : N' in the caption '{caption()}'")
        return int(found.group(1))

    def counts():
        rows = {}
        for x in pyatspi.findAllDescendants(
                state["frame"], lambda x: x is not None and x.getRole() != pyatspi.ROLE_CHECK_BOX
                and re.fullmatch(r"Ligne \d+, \d+ pions?", x.name or "")):
            row, count = map(int, re.findall(r"\d+", x.name))
            rows[row] = count
        return rows

    def play(row, count):
        line = wait_until(lambda: pyatspi.findDescendant(
            state["frame"], lambda x: x is not None and x.name.startswith(f"Ligne {row}, ")
            and x.getRole() != pyatspi.ROLE_CHECK_BOX), f"no row {row}")
        free = [p for p in line if p and p.getRole() == pyatspi.ROLE_CHECK_BOX
                and p.getState().contains(pyatspi.STATE_VISIBLE)]
        for pawn in free[:count]:
            act(pawn, "Toggle")
        act(find("Jouer (F5)"), "Press")

    def verdict(prefix):
        text = heard_starting(prefix, "as the verdict")
        wait_until(lambda: pyatspi.findDescendant(
            state["frame"], lambda x: x is not None and x.getRole() == pyatspi.ROLE_LABEL
            and (x.name or "") == text), f"no line under the board saying '{text}'")
        box = pyatspi.findDescendant(
            pyatspi.Registry.getDesktop(0), lambda x: x is not None
            and x.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
            and x.name == "Information" and x.getState().contains(pyatspi.STATE_SHOWING))
        if box is not None:
            fail("a box to close came with the verdict")
        return text

    def puzzle(expected="Énigme de cote"):
        heard_starting(expected, "at a new puzzle")
        position = counts()
        all_moves, winning = moves(position, False)  # a new player's rule: the normal one
        if winning != 1:
            fail(f"the puzzle {position} has {winning} winning moves")
        return position, all_moves

    def menu_item(name):
        del menus[:]
        act(find("Options"), "ShowMenu")
        menu = wait_until(lambda: menus[-1] if menus else None, "the options menu did not open")
        item = wait_until(lambda: pyatspi.findDescendant(
            menu, lambda x: x is not None and x.name.split("\t")[0] == name), f"no item '{name}'")
        act(item, "Press")

    start()
    game_caption = caption()

    step("F6: a puzzle, its rating and the player's")
    keys("F6")
    position, all_moves = puzzle()
    if not caption().startswith("Pionnade [Énigme "):
        fail(f"the caption '{caption()}' says no puzzle")
    before = rating()
    if before != 1500:
        fail(f"a new player's rating is {before}, not 1500")

    step("solved: the rating goes up")
    play(*all_moves[0])
    verdict("Juste ! Le coup gagnant : sur la ligne")
    up = wait_until(lambda: rating() > before and rating(), "the rating did not go up")
    print(f"   Classement : {up}", flush=True)

    step("F2, then missed: the rating goes down, the winning move named")
    keys("F2")
    position, all_moves = puzzle()
    play(*all_moves[-1])
    row, k = all_moves[0]
    text = verdict("Faux. Votre coup laisse les lignes ")
    if f"Le coup gagnant : sur la ligne {row}, prendre {k}." not in text:
        fail(f"the verdict '{text}' does not name the winning move")
    down = wait_until(lambda: rating() < up and rating(), "the rating did not go down")
    print(f"   Classement : {down}", flush=True)

    step("Réessayer: the same puzzle at once, unrated")
    menu_item("Réessayer")
    again, all_moves = puzzle()
    if again != position:
        fail(f"the retry set out {again}, not the missed {position}")
    play(*all_moves[0])
    verdict("Juste !")
    if rating() != down:
        fail(f"the retry changed the rating from {down} to {rating()}")

    step("the rating after a restart")
    session.game.terminate()
    session.game.wait(timeout=5)
    start()
    keys("F6")
    puzzle()
    if rating() != down:
        fail(f"after a restart the rating is {rating()}, not {down}")
    print(f"   Classement : {rating()}", flush=True)

    step("a series: solved, then missed, and it ends there")
    menu_item("Série")
    position, all_moves = puzzle("Série, énigme 1. Énigme de cote")
    if "Série" not in caption():
        fail(f"the caption '{caption()}' says no series")
    play(*all_moves[0])
    verdict("Série, énigme 1. Juste !")
    keys("F2")
    position, all_moves = puzzle("Série, énigme 2. Énigme de cote")
    play(*all_moves[-1])
    text = verdict("Série, énigme 2. Faux.")
    if "Série terminée : 1. Meilleure série : 1." not in text:
        fail(f"the series did not end at its first miss: '{text}'")

    step("F6: the game as it was")
    keys("F6")
    wait_until(lambda: caption() == game_caption,
               f"the caption is '{caption()}', not the game's '{game_caption}'")
    if counts() != {1: 1, 2: 3, 3: 5, 4: 7, 5: 9}:
        fail(f"the game's rows are {counts()}")

    session.check_game()
    print("PASS", flush=True)


try:
    run()
finally:
    session.stop()
