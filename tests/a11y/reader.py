#!/usr/bin/python3
"""What a screen reader hears of the game, through AT-SPI as Orca gets it.

Runs inside its own D-Bus session (run.sh): starts the AT-SPI bus, then the game, then
listens to the bus while it plays. A screen reader speaks a notification whenever one
is shown, so every new turn must reach it as a shown notification named after the turn:
after a move with the mouse, with the keyboard and with AT-SPI actions, at a new game,
after undo and redo, and at the end of the game. Also: a row of one pawn is named in the
singular, and the action ShowMenu of the options button opens its menu. Last, a game
against "PC expert" with a known mistake: the teaching view lists the moves, the mistake
named with the move that won, says where the game was decided as its description, and the
mistake's action takes the game back to the position before it.

Usage: reader.py PROGRAM AT-SPI-BUS-LAUNCHER LOG-FOLDER
"""
import subprocess
import sys

from atspi_session import Session

PROGRAM, LAUNCHER, WORK = sys.argv[1:4]
TIMEOUT = 10  # seconds for anything to happen; nothing here waits longer when all goes well
session = Session(WORK, TIMEOUT)
step, fail = session.step, session.fail


def run():
    session.start_bus(LAUNCHER)
    import pyatspi  # connects to the AT-SPI bus, which is up by now

    wait_until, act = session.wait_until, session.act
    heard, menus = session.heard, session.menus

    step("starting the game")
    frame, window_id = session.start_game(PROGRAM)

    def find(name, role=None, root=None):
        return session.find(root or frame, name, role)

    def click(obj):
        x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                       check=True)

    def keys(*names):
        session.keys(window_id, *names)

    def expect_heard(text, what):
        wait_until(lambda: text in heard, f"'{text}' was not announced {what} (heard: {heard})")
        print(f"   heard: '{text}'", flush=True)
        heard.clear()

    def turn(move, player):
        return f"Tour {move} : au joueur {player} de jouer"

    def pawns(row):
        line = find_row(row)
        return [p for p in line if p and p.getRole() == pyatspi.ROLE_CHECK_BOX]

    def find_row(row):
        return wait_until(lambda: pyatspi.findDescendant(
            frame, lambda x: x is not None and x.name.startswith(f"Ligne {row}, ")
            and x.getRole() != pyatspi.ROLE_CHECK_BOX), f"no row {row}")

    step("the rows' names")
    for row, name in ((1, "Ligne 1, 1 pion"), (2, "Ligne 2, 3 pions")):
        if find_row(row).name != name:
            fail(f"row {row} is named '{find_row(row).name}', expected '{name}'")
        print(f"   '{name}'")

    step("a move with the mouse")
    heard.clear()
    click(find("Ligne 5, pion 1", pyatspi.ROLE_CHECK_BOX))
    find("Ligne 5, pion 1, sélectionné", pyatspi.ROLE_CHECK_BOX)
    click(find("Jouer (F5)"))
    expect_heard(turn(2, 2), "after a move with the mouse")

    step("F2: a new game")
    keys("F2")
    expect_heard(turn(1, 1), "at a new game")

    step("a move with the keyboard: Down Down Space Return")
    keys("Down", "Down", "space")
    find("Ligne 3, pion 3, sélectionné", pyatspi.ROLE_CHECK_BOX)
    keys("Return")
    expect_heard(turn(2, 2), "after a move with the keyboard")

    step("Ctrl+Z, Ctrl+Y")
    keys("ctrl+z")
    expect_heard(turn(1, 1), "after undo")
    keys("ctrl+y")
    expect_heard(turn(2, 2), "after redo")

    step("a game with AT-SPI actions alone, row by row, to its end")
    act(find("Nouvelle partie (F2)"), "Press")
    expect_heard(turn(1, 1), "at a new game by an action")
    for move, row in enumerate((5, 4, 3, 2, 1), start=1):
        for pawn in pawns(row):
            act(pawn, "Toggle")
        act(find("Jouer (F5)"), "Press")
        if row != 1:
            expect_heard(turn(move + 1, move % 2 + 1), "after a move by actions")
    expect_heard("Le Joueur 1 a gagné en 5 coups !", "at the end of the game")
    dialog = wait_until(lambda: pyatspi.findDescendant(
        pyatspi.Registry.getDesktop(0), lambda x: x is not None and x.name == "Partie Terminée"),
        "no end-of-game dialog")
    act(find("OK", root=dialog), "Press")

    step("ShowMenu on the options button")
    act(find("Options"), "ShowMenu")
    wait_until(lambda: menus, "the action ShowMenu opened no menu")
    print("   a menu opened", flush=True)
    keys("Escape")

    coach(find, act, keys, wait_until, expect_heard, turn, pawns, menus, heard)

    session.check_game()
    print("PASS", flush=True)


def coach(find, act, keys, wait_until, expect_heard, turn, pawns, menus, heard):
    import pyatspi

    def named(root, name):
        return wait_until(lambda: pyatspi.findDescendant(
            root, lambda x: x is not None and x.name == name), f"no object named '{name}'")

    def free_pawns(row):
        return [p for p in pawns(row) if p.getState().contains(pyatspi.STATE_VISIBLE)]

    def take(row, count):
        for pawn in free_pawns(row)[:count]:
            act(pawn, "Toggle")
        act(find("Jouer (F5)"), "Press")

    def playable():
        actions = find("Jouer (F5)").queryAction()
        return actions.nActions > 0

    # The end-of-game dialog's OK returns from the dialog, which then disables the button.
    step("the teaching view: PC expert as player 2, F3")
    wait_until(lambda: not playable(), "the validate button is still enabled after the game")
    act(find("Nouvelle partie (F2)"), "Press")
    expect_heard(turn(1, 1), "at a new game by an action")
    wait_until(playable, "the validate button is not enabled at a new game")
    del menus[:]
    act(find("Options"), "ShowMenu")
    menu = wait_until(lambda: menus[-1] if menus else None, "the options menu did not open")
    act(named(named(menu, "Joueur 2"), "PC expert"), "Press")
    keys("Escape")
    keys("F3")
    view = wait_until(lambda: next((w for app in pyatspi.Registry.getDesktop(0)
                                    for w in (app or []) if w and w.name == "Apprendre à gagner"),
                                   None), "no teaching view")

    step("a won position thrown away on move 3")
    take(5, 9)  # wins: 1 3 5 7 is lost; "PC expert" takes one pawn of row 4
    expect_heard(turn(3, 1), "after the computer's answer")
    moves = named(view, "Les coups de la partie")  # the list comes with the first move
    if moves.getRole() != pyatspi.ROLE_LIST:
        fail(f"the moves are a {moves.getRoleName()}, not a list")

    def lines():
        return [x.name for x in moves if x and x.getRole() == pyatspi.ROLE_LIST_ITEM]

    take(3, 5)  # leaves 1 3 0 6: taking the pawn of row 1 won
    expect_heard(turn(5, 1), "after the computer's answer")
    mistake = ("3. Joueur 1 (Humain) — ligne 3, prend 5 — laisse la victoire : il fallait "
               "ligne 1, prendre 1 (première victoire laissée)")
    wait_until(lambda: len(lines()) == 4, f"not 4 moves listed: {lines()}")
    if lines()[2] != mistake:
        fail(f"the mistake reads '{lines()[2]}'")
    print(f"   '{mistake}'", flush=True)

    step("played to the end")
    while not any(h.startswith("Le Joueur 2 a gagné") for h in heard):
        heard.clear()
        take(next(r for r in range(1, 6) if free_pawns(r)), 1)
        wait_until(lambda: any(h.startswith("Le Joueur") or h.endswith("au joueur 1 de jouer")
                               for h in heard), "no answer from the computer")
    dialog = wait_until(lambda: pyatspi.findDescendant(
        pyatspi.Registry.getDesktop(0), lambda x: x is not None and x.name == "Partie Terminée"),
        "no end-of-game dialog")
    act(find("OK", root=dialog), "Press")
    wait_until(lambda: not playable(), "the validate button is still enabled after the game")
    decided = ("Joueur 1 tenait la victoire depuis le coup 1 et l'a laissée au coup 3 (ligne 3, "
               "prendre 5 ; il fallait ligne 1, prendre 1).")
    wait_until(lambda: view.description == decided,
               f"the view's description is '{view.description}', not where the game was decided")
    print(f"   '{decided}'", flush=True)

    step("the mistake's action goes back to it, and the win is kept this time")
    heard.clear()
    item = next(x for x in moves if x and x.name == mistake)
    act(item, "Press")
    expect_heard(turn(3, 1), "after going back to the mistake")
    # The moves taken back stay listed, ahead of the game, until another move is played.
    ahead = " (pas encore joué)"
    wait_until(lambda: len([x for x in lines() if not x.endswith(ahead)]) == 2
               and lines()[2] == mistake + ahead,
               f"not 2 moves played and the rest ahead after going back: {lines()}")
    take(1, 1)
    expect_heard(turn(5, 1), "after the computer's answer")
    won = "3. Joueur 1 (Humain) — ligne 1, prend 1 — coup gagnant"
    wait_until(lambda: len(lines()) == 4 and lines()[2] == won, f"move 3 is not '{won}': {lines()}")
    print(f"   '{won}'", flush=True)


try:
    run()
finally:
    session.stop()
