#!/usr/bin/python3
"""What a screen reader hears of the game, read through AT-SPI from outside
its process, as a reader would; Start is pressed through its accessible
action, and on X11 a real arrow key is pressed too.

    screen_reader.py PINTU x11|wayland    (inside tests/accessibility_bus.sh)
"""
import os
import subprocess
import tempfile
import sys
import time

import pyatspi

failures = 0


def check(what, ok, got=""):
    global failures
    print(("ok - " if ok else "not ok - ") + what + ("" if ok else f" (got {got!r})"))
    failures += 0 if ok else 1


def wait_for(read, want, seconds=10):
    got = None
    for _ in range(int(seconds * 10)):
        try:
            got = read()
        except Exception as e:  # the tree may still be building
            got = e
        if got == want:
            return got
        time.sleep(0.1)
    return got


def application(game, log):
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == game.pid and app.childCount > 0:
                return app
        if game.poll() is not None:
            break
        time.sleep(0.1)
    log.seek(0)
    sys.exit(f"FAIL: no application of process {game.pid} on the accessibility bus; it said: {log.read()[:800]}")


def children(node):
    return [c for c in node if c is not None]


def find(node, role, name=None):
    for c in children(node):
        if c.getRole() == role and (name is None or c.name == name):
            return c
    return None


def main():
    pintu, kind = sys.argv[1], sys.argv[2]
    log = tempfile.TemporaryFile("w+")  # gone once closed
    game = subprocess.Popen([pintu], stdout=subprocess.DEVNULL, stderr=log)
    try:
        app = application(game, log)
        frame = wait_for(lambda: children(app)[0].getRole(), pyatspi.ROLE_FRAME) and children(app)[0]
        check("the window is a frame", frame.getRole() == pyatspi.ROLE_FRAME, frame.getRoleName())
        check("the frame is named by its caption", frame.name == "拼圖", frame.name)
        controls = children(frame)
        unnamed = [c.getRoleName() for c in controls if not c.name]
        check("no unnamed container between the window and its controls", not unnamed, unnamed)

        board = find(frame, pyatspi.ROLE_IMAGE, "Puzzle board")
        check("the board is an image named 'Puzzle board'", board is not None)
        check("before Start the board says how to begin",
              board.description == "3 x 3, press Start to begin", board.description)
        check("the blank tile is an image named for what it shows",
              find(frame, pyatspi.ROLE_IMAGE, "Blank tile") is not None)

        combo = find(frame, pyatspi.ROLE_COMBO_BOX)
        labels = [r.getTarget(i).name for r in combo.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
        check("the size list is labelled 'Grid size'", labels == ["Grid size"], labels)
        items = [i.name for lst in children(combo) for i in children(lst)]
        check("the size list's items keep their texts",
              items == ["3 x 3", "4 x 4", "5 x 5", "6 x 6", "8 x 8", "9 x 9", "10 x 10"], items)

        start = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Start")
        check("Start is a push button named 'Start'", start is not None)
        action = start.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Start can be pressed", "Press" in names, names)
        action.doAction(names.index("Press"))
        got = wait_for(lambda: board.description, "3 x 3, blank at column 3, row 3")
        check("after Start the board tells where the blank is", got == "3 x 3, blank at column 3, row 3", got)

        if kind == "x11":
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid),
                                     "--class", "pintu"], capture_output=True, text=True).stdout.split()[0]
            # A press on a piece far from the blank moves nothing and gives
            # the window the keyboard; then the piece above the blank comes down.
            subprocess.run(["xdotool", "mousemove", "--window", window, "40", "40", "click", "1"], check=True)
            subprocess.run(["xdotool", "key", "Down"], check=True)
            got = wait_for(lambda: board.description, "3 x 3, blank at column 3, row 2")
            check("a real arrow key moves the blank, and the board says so",
                  got == "3 x 3, blank at column 3, row 2", got)
        check("the game is still running", game.poll() is None, game.poll())
    finally:
        game.kill()
        game.wait()
    print(("PASS" if failures == 0 else f"FAIL: {failures} checks failed") + f": what a screen reader hears ({kind})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
