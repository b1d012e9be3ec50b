#!/usr/bin/python3
"""What a screen reader hears of the game, read through AT-SPI from outside
its process, as a reader would; Start is pressed through its accessible
action, and on X11 real presses, keys and a size pick are made too. A
reader speaks on the board's description-change notice, so every change
must send exactly one, and nothing that leaves the board as it was any.

    screen_reader.py PINTU x11|wayland    (inside tests/end_to_end/accessibility_bus.sh)
"""
import os
import subprocess
import tempfile
import sys
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True  # no cache of the texts' reader in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from expected_texts import expected_text  # noqa: E402

failures = 0


def check(what, ok, got=""):
    global failures
    print(("ok - " if ok else "not ok - ") + what + ("" if ok else f" (got {got!r})"))
    failures += 0 if ok else 1


def pump(seconds):
    """Runs the main loop for |seconds|, where the bus's notices arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(read, want, seconds=10):
    got = None
    for _ in range(int(seconds * 10)):
        try:
            got = read()
        except Exception as e:  # the tree may still be building
            got = e
        if got == want:
            return got
        pump(0.1)
    return got


class Notices:
    """The board's description-change notices, each with the description
    read as it arrives: the notice names the object, not its text. Made
    before the game starts, so that the game knows from the first that a
    reader listens for them."""

    def __init__(self):
        self.board = None
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:property-change:accessible-description")

    def hear(self, event):
        if self.board is not None and event.source == self.board:
            self.heard.append(event.source.description)

    def follow(self, board):
        """Counts |board|'s notices from here; what the window said while
        it was being made is no change a player made."""
        self.board = board
        pump(0.3)
        self.heard = []

    def after(self, what, want):
        """Checks that exactly one notice, telling |want|, came since the
        last check. A second one for the same change, or one sent for a
        step that changed nothing before it, shows here as one too many."""
        wait_for(lambda: len(self.heard) > 0, True)
        pump(0.3)  # time for a second notice of the same change to arrive
        check(f"{what}: one notice, telling {want!r}", self.heard == [want], self.heard)
        self.heard = []

    def none(self, what):
        """Checks that no notice came for a step that changed nothing."""
        pump(1)  # an accessible press clicks after a short animation
        check(f"{what}: no notice", self.heard == [], self.heard)
        self.heard = []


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
    notices = Notices()
    game = subprocess.Popen([pintu], stdout=subprocess.DEVNULL, stderr=log)
    try:
        app = application(game, log)
        frame = wait_for(lambda: children(app)[0].getRole(), pyatspi.ROLE_FRAME) and children(app)[0]
        check("the window is a frame", frame.getRole() == pyatspi.ROLE_FRAME, frame.getRoleName())
        check("the frame is named by its caption", frame.name == expected_text("caption"), frame.name)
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

        def press_start():
            action.doAction(names.index("Press"))

        notices.follow(board)
        press_start()
        got = wait_for(lambda: board.description, "3 x 3, blank at column 3, row 3")
        check("after Start the board tells where the blank is", got == "3 x 3, blank at column 3, row 3", got)
        notices.after("Start", "3 x 3, blank at column 3, row 3")
        press_start()
        notices.none("Start again, with the blank where it was")

        if kind == "x11":
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid),
                                     "--class", "pintu"], capture_output=True, text=True).stdout.split()[0]

            def click(x, y):  # in the window's pixels; the board is 24 pixels in
                subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)

            def key(name):
                subprocess.run(["xdotool", "key", name], check=True)

            # A press on a piece far from the blank moves nothing and gives
            # the window the keyboard; then the piece above the blank comes down.
            click(40, 40)
            notices.none("a press on a piece far from the blank")
            key("Down")
            got = wait_for(lambda: board.description, "3 x 3, blank at column 3, row 2")
            check("a real arrow key moves the blank, and the board says so",
                  got == "3 x 3, blank at column 3, row 2", got)
            notices.after("an arrow key's move", "3 x 3, blank at column 3, row 2")
            click(24 + 180, 24 + 180)  # the centre piece, left of the blank
            notices.after("a press's move", "3 x 3, blank at column 2, row 2")
            key("Tab")  # from the board round to the size list
            key("Down")
            notices.after("a size picked", "4 x 4, press Start to begin")
            press_start()
            notices.after("Start on the new size", "4 x 4, blank at column 4, row 4")
        notices.none("after the last change, a while on")
        check("the game is still running", game.poll() is None, game.poll())
    finally:
        game.kill()
        game.wait()
    print(("PASS" if failures == 0 else f"FAIL: {failures} checks failed") + f": what a screen reader hears ({kind})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
