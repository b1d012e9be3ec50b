#!/usr/bin/python3
"""The game played in headless Chromium at one device pixel ratio: mouse
presses with each button and touch taps on the first and last device
pixels of cells, the arrow keys, Start and the size list through the real
elements; first, from fresh pages, the Starts that make the blank tile
smaller than the one before, in the light and the dark scheme, and random
play. After every step the board and every device pixel of the blank
tile's control on the screen are compared, pixel for pixel, with what the
model draws. Given more ratios, the screen then changes to each in turn
while the game is open, as a zoom or a move to another screen does, and
the game goes on there. PINTU_SEED repeats the random play of a seed it
printed.

    web_play.py BUILD_WEB NODE MODEL_RENDER_JS RATIO [LATER_RATIO...]
"""
import math
import os
import random
import sys
from fractions import Fraction

import numpy
from selenium.webdriver.support.ui import Select

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402

folder, node, model_render, ratio_text = sys.argv[1:5]
later_ratios = sys.argv[5:]
ratio = Fraction(ratio_text)


def reported(text):
    """The ratio as the browser reports it: a zoom's in single precision
    (1.1 as 1.100000023841858). The device pixels it gives are those of the
    exact one."""
    return float(numpy.float32(text))


MAX_DETAIL = 4  # the finest a bitmap holds
# The detail the page's built-in picture is drawn for (three are drawn),
# and the one the board holds: the screen's, or, after a change to a finer
# screen, the first multiple of the held one that serves it (its pixels
# repeated). A screen finer than the finest drawn has it scaled by area.
drawn = min(3, math.ceil(ratio))
held = min(MAX_DETAIL, math.ceil(ratio))


def at_held(pixels):
    """The model's pixels at the drawn detail as the board holds them."""
    if pixels is None or held % drawn == 0:
        return h.repeated(pixels, held // drawn)
    return h.scaled(pixels, pixels.shape[1] * held // drawn, pixels.shape[0] * held // drawn)
server = h.Server(folder)
model = h.Model(node, model_render, served=folder)
driver = h.chromium(ratio)


def device_span(cell, side):
    """The first and last device pixels of a cell of |side| logical pixels."""
    return math.ceil(cell * side * ratio), math.ceil((cell + 1) * side * ratio) - 1


def logical(device):
    return math.floor(device / ratio)


def press_cell(column, row, grid, which, button="left", touch=False):
    """A press or tap on the first or last device pixel of a cell, and what
    the model is told."""
    side = 360 // grid
    x, y = (device_span(column, side)[which], device_span(row, side)[which])

    def act():
        if touch:
            h.tap(driver, "Image1", ratio, x, y)
        else:
            h.press(driver, "Image1", ratio, x, y, button)
    return act, ["press", logical(x), logical(y)]


def click(element_id):
    def act():
        b = h.box(driver, element_id)
        h.press(driver, element_id, ratio, int(b["width"] * ratio) // 2, int(b["height"] * ratio) // 2)
    return act


def pick(index):
    return lambda: Select(driver.find_element("id", "ComboBox1")).select_by_index(index)


FIRST, LAST = 0, 1
steps = [
    ("the first screen", None, []),
    ("Start, clicked", click("Button1"), ["start"]),
    ("a right press on the last device pixel of the cell above the blank",
     *press_cell(2, 1, 3, LAST, "right")),
    ("a middle press on the first device pixel of the cell left of the blank",
     *press_cell(1, 1, 3, FIRST, "middle")),
    ("a tap on the first device pixel of the cell above the blank", *press_cell(1, 0, 3, FIRST, touch=True)),
    # The pixel just before the next cell still belongs to this one.
    ("a left press on the last device pixel of the cell left of the blank", *press_cell(0, 0, 3, LAST)),
    ("a tap on the last device pixel of a cell not beside the blank", *press_cell(2, 2, 3, LAST, touch=True)),
    ("the right arrow", lambda: h.key(driver, "ArrowRight"), ["key", "R"]),
    ("the down arrow", lambda: h.key(driver, "ArrowDown"), ["key", "D"]),
    ("4 x 4 picked in the list", pick(1), ["size", 1]),
    ("Start again", click("Button1"), ["start"]),
    ("the left arrow", lambda: h.key(driver, "ArrowLeft"), ["key", "L"]),
    ("the up arrow", lambda: h.key(driver, "ArrowUp"), ["key", "U"]),
    ("a tap on the first device pixel of the cell right of the blank", *press_cell(3, 2, 4, FIRST, touch=True)),
    ("a right press on the last device pixel of the cell above the blank",
     *press_cell(3, 1, 4, LAST, "right")),
    ("10 x 10 picked in the list", pick(6), ["size", 6]),
    ("Start at 10 x 10", click("Button1"), ["start"]),
    ("a press on the first device pixel of the cell above the blank", *press_cell(9, 8, 10, FIRST)),
]


def compare(what, actions):
    board, tile = (at_held(pixels) for pixels in model.render(drawn, actions))
    shown = h.shot(driver, "Image1", ratio)
    store = h.box(driver, "Image1")
    expected = h.scaled(board, store["storeWidth"], store["storeHeight"])
    wrong = h.differences(shown, expected)
    h.check(f"ratio {ratio_text}, {what}: the board as the model draws it", wrong is None, wrong)
    # Every device pixel of the tile's control: its picture at its detail,
    # scaled as the screen shows it, from the control's corner, and the
    # form's face wherever the picture does not reach.
    store = h.box(driver, "Image3")
    expected_tile = None
    if tile is not None:
        # A picture as large as its control fills the device pixels the
        # screen gives the control, which depend on where it lies.
        side = Fraction(tile.shape[1], held)
        width = store["storeWidth"] if side == store["width"] else math.ceil(side * ratio)
        height = store["storeHeight"] if side == store["height"] else math.ceil(side * ratio)
        expected_tile = h.scaled(tile, width, height)
    expected_box = h.on_face(expected_tile, store["storeWidth"], store["storeHeight"], h.face(driver))
    wrong = h.differences(h.shot(driver, "Image3", ratio), expected_box)
    h.check(f"ratio {ratio_text}, {what}: the blank tile's control as the model draws it", wrong is None, wrong)


def check_ratio():
    h.check(f"ratio {ratio_text}: the browser's device pixel ratio",
            driver.execute_script("return devicePixelRatio") == reported(ratio_text),
            driver.execute_script("return devicePixelRatio"))
    # The program's own rounding from logical to device pixels, at the
    # ratio the browser reports, against what the screen measured.
    board = driver.execute_script("return [Module._pintu_web_device_pixels(360, devicePixelRatio, 0),"
                                  " document.getElementById('Image1').width]")
    h.check(f"ratio {ratio_text}: the board's device pixels, rounded as the screen measures them",
            board[0] == board[1], board)
    for canvas in ("Image1", "Image3"):
        b = h.box(driver, canvas)
        h.check(f"ratio {ratio_text}: {canvas}'s canvas holds the device pixels it covers",
                (b["storeWidth"], b["storeHeight"]) == (h.device_pixels(b["left"], b["width"], ratio),
                                                        h.device_pixels(b["top"], b["height"], ratio)), b)


# Paths on which Start makes the tile's picture smaller than the one before,
# each from a fresh page: where the larger one reached, the control must
# show the form's face again.
tile_paths = [
    ("a 3 x 3 tile, then 10 x 10 and Start",
     [(click("Button1"), ["start"]), (pick(6), ["size", 6]), (click("Button1"), ["start"])]),
    ("a press before any Start, then 4 x 4 and Start",
     [press_cell(1, 0, 3, FIRST), (pick(1), ["size", 1]), (click("Button1"), ["start"])]),
    ("a 6 x 6 tile, then 8 x 8 and Start",
     [(pick(3), ["size", 3]), (click("Button1"), ["start"]), (pick(4), ["size", 4]),
      (click("Button1"), ["start"])]),
]
SCHEMES = ["light", "dark"]


def play_tile_paths():
    for scheme in SCHEMES:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        for name, path in tile_paths:
            h.check(f"ratio {ratio_text}, {scheme}, {name}: the page is ready", h.open_page(driver, server.url))
            actions = []
            for act, told in path:
                act()
                actions += told
                compare(f"{scheme}, {name}, after {' '.join(str(a) for a in told)}", actions)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


def random_play(seed, count):
    """Sizes, Starts, presses anywhere on the board and arrows at random,
    compared after each."""
    rng = random.Random(seed)
    print(f"# random play, seed {seed}", flush=True)
    h.check(f"ratio {ratio_text}, random play: the page is ready", h.open_page(driver, server.url))
    actions, grid = [], 3
    grids = [3, 4, 5, 6, 8, 9, 10]
    board_has_keys = False  # an arrow with the list focused would change the size
    for step in range(count):
        kind = rng.choice(["size", "start", "press", "press"] + (["key"] if board_has_keys else []))
        board_has_keys = kind != "size" and (board_has_keys or kind in ("start", "press"))
        if kind == "size":
            # Choosing the size the list shows already is no change.
            index = rng.choice([i for i, g in enumerate(grids) if g != grid])
            grid = grids[index]
            act, told = pick(index), ["size", index]
        elif kind == "start":
            act, told = click("Button1"), ["start"]
        elif kind == "press":
            store = h.box(driver, "Image1")["storeWidth"]
            x, y = rng.randrange(store), rng.randrange(store)
            act, told = (lambda x=x, y=y: h.press(driver, "Image1", ratio, x, y)), ["press", logical(x), logical(y)]
        else:
            arrow = rng.choice(["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"])
            act, told = (lambda arrow=arrow: h.key(driver, arrow)), ["key", arrow[5]]
        act()
        actions += told
        compare(f"random step {step} ({' '.join(str(a) for a in told)}, {grid} x {grid})", actions)


try:
    play_tile_paths()
    random_play(int(os.environ.get("PINTU_SEED", random.randrange(1 << 32))), 20)
    h.check(f"ratio {ratio_text}: the page is ready", h.open_page(driver, server.url))
    check_ratio()
    actions = []
    h.play(steps, compare, actions)
    for ratio_text in later_ratios:
        ratio = Fraction(ratio_text)
        screen = math.ceil(ratio)
        raised = math.ceil(Fraction(screen, held)) * held
        held = raised if screen > held and raised <= MAX_DETAIL else held
        h.check(f"ratio {ratio_text}: the canvases follow the change", h.set_ratio(driver, ratio))
        check_ratio()
        compare("the screen's ratio changed while playing", actions)
        # The blank is above the last cell: the game goes on there.
        h.play([("then a tap on the first device pixel of the cell below the blank",
                 *press_cell(9, 9, 10, FIRST, touch=True)),
                ("then a press on the last device pixel of the cell above the blank", *press_cell(9, 8, 10, LAST))],
               compare, actions)
    problems = h.console_problems(driver)
    h.check(f"ratio {sys.argv[4]} and the changes after: nothing on the browser's console went wrong", not problems,
            problems)
finally:
    driver.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
