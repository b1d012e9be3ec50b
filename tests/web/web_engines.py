#!/usr/bin/python3
"""The game played in another browser engine than Chromium, WebKit or
Gecko, at a whole device pixel ratio, as a player plays it: presses of
each mouse button on the first and last device pixels of cells (beside
the blank and not; in Firefox, on the CSS pixels that hold them),
Start clicked, the arrow keys on the board, and sizes picked with the
keyboard on the size list. After every step the board and the blank tile
on the screen, cut from a screenshot of the whole view, are compared pixel
for pixel with what the model draws.

    web_engines.py webkit|firefox BUILD_WEB NODE MODEL_RENDER_JS RATIO
"""
import sys
import time

import numpy

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_engine_drivers as engines  # noqa: E402
import web_harness as h  # noqa: E402

engine_name, folder, node, model_render, ratio_text = sys.argv[1:6]
ratio = int(ratio_text)
WIDTH, HEIGHT = 800, 760  # a desktop's view, where the page shows the form as described
server = h.Server(folder)
model = h.Model(node, model_render, served=folder)
profile = h.scratch("pintu-web-engine-")
browser = {"webkit": lambda: engines.WebKit(ratio, WIDTH, HEIGHT, profile),
           "firefox": lambda: engines.Firefox(node, ratio, WIDTH, HEIGHT, profile)}[engine_name]()


def box(element_id):
    return browser.run(
        "const e = document.getElementById(arguments[0]); const b = e.getBoundingClientRect();"
        "return {left: b.left, top: b.top, width: b.width, height: b.height};", element_id)


def cut(view, b):
    """The device pixels of the element of box |b| in the view's screenshot,
    as RGB rows. A canvas must stand on whole device pixels to show its own
    unresampled: one that does not is cut as near as can be, and differs."""
    left, top = round(b["left"] * ratio), round(b["top"] * ratio)
    width, height = round(b["width"] * ratio), round(b["height"] * ratio)
    return numpy.asarray(view.crop((left, top, left + width, top + height)), dtype=numpy.int64)


FIRST, LAST = 0, 1


def press_cell(column, row, grid, which, button="left"):
    """A press on the first or last device pixel of a cell, and what the
    model is told: the logical pixel that holds it."""
    side = 360 // grid
    x, y = ((column, row)[axis] * side * ratio + ((side * ratio - 1) if which == LAST else 0) for axis in (0, 1))
    return (lambda: browser.press(box("Image1"), x, y, button)), ["press", x // ratio, y // ratio]


def click(element_id):
    def act():
        b = box(element_id)
        browser.press(b, int(b["width"] * ratio) // 2, int(b["height"] * ratio) // 2, "left")
    return act


def list_key(name):
    """A key on the size list, which takes the keyboard as a player's Tab
    or click gives it; on a closed list, Down and End pick the next and the
    last size at once."""
    return lambda: browser.key(name, on="ComboBox1")


steps = [
    ("the first screen", None, []),
    ("Start, clicked", click("Button1"), ["start"]),
    ("a right press on the last pixel of the cell above the blank", *press_cell(2, 1, 3, LAST, "right")),
    ("a middle press on the first pixel of the cell left of the blank", *press_cell(1, 1, 3, FIRST, "middle")),
    ("a press on the first pixel of the cell above the blank", *press_cell(1, 0, 3, FIRST)),
    # The pixel just before the next cell still belongs to this one.
    ("a press on the last pixel of the cell left of the blank", *press_cell(0, 0, 3, LAST)),
    ("a refused press on the last pixel of a cell not beside the blank", *press_cell(2, 2, 3, LAST)),
    ("the right arrow on the board", lambda: browser.key("ArrowRight"), ["key", "R"]),
    ("the down arrow on the board", lambda: browser.key("ArrowDown"), ["key", "D"]),
    ("4 x 4 picked with the down arrow on the list", list_key("ArrowDown"), ["size", 1]),
    ("Start again", click("Button1"), ["start"]),
    ("the left arrow", lambda: browser.key("ArrowLeft"), ["key", "L"]),
    ("the up arrow", lambda: browser.key("ArrowUp"), ["key", "U"]),
    ("a press on the first pixel of the cell right of the blank", *press_cell(3, 2, 4, FIRST)),
    ("a right press on the last pixel of the cell above the blank", *press_cell(3, 1, 4, LAST, "right")),
    ("10 x 10 picked with End on the list", list_key("End"), ["size", 6]),
    ("Start at 10 x 10", click("Button1"), ["start"]),
    ("a press on the first pixel of the cell above the blank", *press_cell(9, 8, 10, FIRST)),
    ("a refused press on the last pixel of the first cell", *press_cell(0, 0, 10, LAST)),
]


def ready():
    """Whether the page is built and its canvases hold the device pixels
    they cover, waiting up to 10 s."""
    for _ in range(200):
        if browser.run("return document.documentElement.dataset.ready === '1' &&"
                       " [...document.querySelectorAll('canvas')].every((c) => c.offsetWidth === 0 ||"
                       "  c.width === Math.round(c.getBoundingClientRect().width * devicePixelRatio))"):
            return True
        time.sleep(0.05)
    return False


# What went wrong in the page while it was played: an exception it did not
# catch, a promise rejected with no one to hear it, and what it said on the
# console as an error or a warning. Listened to from when the page is
# ready, the same way in every engine.
LISTEN = """
window.pintuTestProblems = [];
const heard = (what) => window.pintuTestProblems.push(String(what));
addEventListener('error', (e) => heard(e.message));
addEventListener('unhandledrejection', (e) => heard(e.reason));
for (const level of ['error', 'warn']) {
  const said = console[level].bind(console);
  console[level] = (...words) => { heard(words.join(' ')); said(...words); };
}
"""


def painted():
    """Waits until the browser has drawn two frames since now: whatever the
    step changed is on the screen then."""
    browser.run("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))")


def compare(what, actions):
    board, tile = model.render(ratio, actions)
    painted()
    view = browser.screenshot()
    wrong = h.differences(cut(view, box("Image1")), board)
    h.check(f"{browser.name} at {ratio}, {what}: the board as the model draws it", wrong is None, wrong)
    # Every device pixel of the tile's control: the tile from its corner,
    # cut to the control, and the form's face wherever it does not reach.
    shown = cut(view, box("Image3"))
    face = h.face_of(browser.run(h.FACE_SCRIPT))
    wrong = h.differences(shown, h.on_face(tile, shown.shape[1], shown.shape[0], face))
    h.check(f"{browser.name} at {ratio}, {what}: the blank tile as the model draws it", wrong is None, wrong)

try:
    browser.open(server.url)
    h.check(f"{browser.name} at {ratio}: the page is ready", ready())
    browser.run(LISTEN)
    shown_ratio = browser.run("return devicePixelRatio")
    h.check(f"{browser.name} at {ratio}: the browser's device pixel ratio", shown_ratio == ratio, shown_ratio)
    actions = []
    h.play(steps, compare, actions)
    refusal = browser.run("const d = document.getElementById('refusal'); return d && d.open")
    h.check(f"{browser.name} at {ratio}: no error box on the way", not refusal, refusal)
    problems = browser.run("return window.pintuTestProblems")
    h.check(f"{browser.name} at {ratio}: nothing went wrong in the page", problems == [], problems)
finally:
    browser.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
