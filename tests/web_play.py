#!/usr/bin/python3
"""The game played in headless Chromium at one device pixel ratio: mouse
presses with each button and touch taps on the first and last device
pixels of cells, the arrow keys, Start and the size list through the real
elements. After every step the board and the blank tile on the screen are
compared, pixel for pixel, with what the model draws. Given more ratios,
the screen then changes to each in turn while the game is open, as a zoom
or a move to another screen does, and the game goes on there.

    web_play.py BUILD_WEB NODE MODEL_RENDER_JS RATIO [LATER_RATIO...]
"""
import math
import sys
from fractions import Fraction

from selenium.webdriver.support.ui import Select

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402

folder, node, model_render, ratio_text = sys.argv[1:5]
later_ratios = sys.argv[5:]
ratio = Fraction(ratio_text)
# The detail the page's built-in picture is drawn for, and the one the
# board holds: the screen's, or, after a change to a finer screen, the
# first multiple of the held one that serves it (its pixels repeated).
drawn = held = math.ceil(ratio)
MAX_DETAIL = 4  # the finest a bitmap holds
server = h.Server(folder)
model = h.Model(node, model_render)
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
    board, tile = (h.repeated(pixels, held // drawn) for pixels in model.render(drawn, actions))
    shown = h.shot(driver, "Image1", ratio)
    store = h.box(driver, "Image1")
    expected = h.scaled(board, store["storeWidth"], store["storeHeight"])
    wrong = h.differences(shown, expected)
    h.check(f"ratio {ratio_text}, {what}: the board as the model draws it", wrong is None, wrong)
    if tile is None:
        return
    # The tile's picture at its detail, scaled as the screen shows it, where
    # its canvas shows it.
    side = math.ceil(Fraction(tile.shape[1], held) * ratio)
    expected_tile = h.scaled(tile, side, side)
    shown_tile = h.shot(driver, "Image3", ratio)
    height, width = (min(a, b) for a, b in zip(shown_tile.shape[:2], expected_tile.shape[:2]))
    wrong = h.differences(shown_tile[:height, :width], expected_tile[:height, :width])
    h.check(f"ratio {ratio_text}, {what}: the blank tile as the model draws it", wrong is None, wrong)


def check_ratio():
    h.check(f"ratio {ratio_text}: the browser's device pixel ratio",
            driver.execute_script("return devicePixelRatio") == float(ratio),
            driver.execute_script("return devicePixelRatio"))
    for canvas in ("Image1", "Image3"):
        b = h.box(driver, canvas)
        h.check(f"ratio {ratio_text}: {canvas}'s canvas holds the device pixels it covers",
                (b["storeWidth"], b["storeHeight"]) == (round(b["width"] * ratio), round(b["height"] * ratio)), b)


try:
    h.check(f"ratio {ratio_text}: the page is ready", h.open_page(driver, server.url))
    check_ratio()
    actions = []
    for what, act, told in steps:
        if act:
            act()
        actions += told
        compare(what, actions)
    for ratio_text in later_ratios:
        ratio = Fraction(ratio_text)
        screen = math.ceil(ratio)
        raised = math.ceil(Fraction(screen, held)) * held
        held = raised if screen > held and raised <= MAX_DETAIL else held
        h.check(f"ratio {ratio_text}: the canvases follow the change", h.set_ratio(driver, ratio))
        check_ratio()
        compare("the screen's ratio changed while playing", actions)
        # The blank is above the last cell: the game goes on there.
        for what, act, told in [
                ("then a tap on the first device pixel of the cell below the blank",
                 *press_cell(9, 9, 10, FIRST, touch=True)),
                ("then a press on the last device pixel of the cell above the blank", *press_cell(9, 8, 10, LAST))]:
            act()
            actions += told
            compare(what, actions)
    problems = h.console_problems(driver)
    h.check(f"ratio {sys.argv[4]} and the changes after: nothing on the browser's console went wrong", not problems,
            problems)
finally:
    driver.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
