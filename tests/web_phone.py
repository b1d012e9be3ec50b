#!/usr/bin/python3
"""The page on phones' screens in headless Chromium, upright and turned
sideways: every control in view and large enough for a finger, nothing to
scroll to, the board on whole device pixels and as large as the screen
allows, and the game played by touch on the first and last device pixels
of cells, the screen's board and blank tile compared after every step with
the model's pixels, scaled by area to the device pixels they cover. Then
a desktop's screen high enough for the form's controls but not the form.

    web_phone.py BUILD_WEB NODE MODEL_RENDER_JS
"""
import math
import sys
from fractions import Fraction

from selenium.webdriver.support.ui import Select

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402

folder, node, model_render = sys.argv[1:4]
model = h.Model(node, model_render)
LOGICAL = 360  # the board's side in the game's pixels
TILE = 105  # the blank tile's control, in the game's pixels

# The phones most people hold, in CSS pixels, and the board's least side
# there: the whole 360 where the screen has room for it and the controls,
# else all the screen's width but for a margin either side.
PHONES = [
    ("390 x 844 at 3", 390, 844, Fraction(3), 360),
    ("360 x 740 at 2.625", 360, 740, Fraction(21, 8), 330),
    ("844 x 390 at 3, turned sideways", 844, 390, Fraction(3), 360),
]
CONTROLS = ["ComboBox1", "Button1", "Image1", "Image3", "open-picture"]
FINGER = 44  # the least width and height of a control a finger presses
LEAST_TEXT = 16  # smaller text has a phone's browser zoom in on the list


def whole(value):
    return abs(value - round(value)) < 0.02


def play(name, width, height, ratio, least_board):
    driver = h.chromium(ratio, width, height, mobile=True)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    server = h.Server(folder)
    try:
        if not h.check(f"{name}: the page is ready", h.open_page(driver, server.url)):
            return
        view = driver.execute_script("return [innerWidth, innerHeight]")
        h.check(f"{name}: the screen is the phone's", view == [width, height], view)
        for control in CONTROLS:
            b = h.box(driver, control)
            h.check(f"{name}: {control} is in view",
                    b["left"] >= 0 and b["top"] >= 0 and b["left"] + b["width"] <= width
                    and b["top"] + b["height"] <= height, b)
            h.check(f"{name}: {control} is at least {FINGER} x {FINGER}",
                    b["width"] >= FINGER and b["height"] >= FINGER, b)
        for control in ("ComboBox1", "Button1", "open-picture"):
            size = driver.execute_script(
                "return parseFloat(getComputedStyle(document.getElementById(arguments[0])).fontSize)", control)
            h.check(f"{name}: {control}'s text is at least {LEAST_TEXT} px", size >= LEAST_TEXT, size)
        scroll = driver.execute_script(
            "const e = document.scrollingElement; return [e.scrollWidth, e.scrollHeight]")
        h.check(f"{name}: nothing to scroll to", scroll[0] <= width and scroll[1] <= height, scroll)

        board = h.box(driver, "Image1")
        side = board["storeWidth"]
        h.check(f"{name}: the board starts on a whole device pixel",
                whole(board["left"] * ratio) and whole(board["top"] * ratio), board)
        h.check(f"{name}: the board's canvas holds the device pixels it covers",
                board["storeHeight"] == side and whole(board["width"] * ratio)
                and round(board["width"] * ratio) == side and round(board["height"] * ratio) == side, board)
        h.check(f"{name}: the board is at least {least_board} CSS px", side >= least_board * ratio, board)
        tile = h.box(driver, "Image3")
        h.check(f"{name}: the blank tile starts on a whole device pixel",
                whole(tile["left"] * ratio) and whole(tile["top"] * ratio), tile)

        def device_span(cell, cell_side):
            """The first and last device pixels whose logical pixel is in the cell."""
            return (math.ceil(Fraction(cell * cell_side * side, LOGICAL)),
                    math.ceil(Fraction((cell + 1) * cell_side * side, LOGICAL)) - 1)

        def tap_cell(column, row, grid, which):
            cell_side = LOGICAL // grid
            x, y = device_span(column, cell_side)[which], device_span(row, cell_side)[which]

            def act():
                h.tap(driver, "Image1", ratio, x, y)
            # A tap at device pixel d is at logical pixel floor(d * 360 / side).
            return act, ["press", x * LOGICAL // side, y * LOGICAL // side]

        def tap_middle(element_id):
            def act():
                b = h.box(driver, element_id)
                h.tap(driver, element_id, ratio, int(b["width"] * ratio) // 2, int(b["height"] * ratio) // 2)
            return act

        def pick(index):
            return lambda: Select(driver.find_element("id", "ComboBox1")).select_by_index(index)

        FIRST, LAST = 0, 1
        steps = [
            ("the first screen", None, []),
            ("Start, tapped", tap_middle("Button1"), ["start"]),
            ("a tap on the first device pixel of the cell above the blank", *tap_cell(2, 1, 3, FIRST)),
            ("a tap on the last device pixel of the cell left of the blank", *tap_cell(1, 1, 3, LAST)),
            ("a tap on the last device pixel of a cell not beside the blank", *tap_cell(2, 2, 3, LAST)),
            ("10 x 10 picked in the list", pick(6), ["size", 6]),
            ("Start at 10 x 10, tapped", tap_middle("Button1"), ["start"]),
            ("a tap on the last device pixel of the cell left of the blank", *tap_cell(8, 9, 10, LAST)),
            ("a tap on the first device pixel of the cell above the blank", *tap_cell(8, 8, 10, FIRST)),
        ]
        # The finest picture the page holds for the screen, scaled by area to
        # what the canvases cover.
        detail = math.ceil(ratio)
        actions = []
        for what, act, told in steps:
            if act:
                act()
            actions += told
            board_model, tile_model = model.render(detail, actions)
            wrong = h.differences(h.shot(driver, "Image1", ratio), h.scaled(board_model, side, side))
            h.check(f"{name}, {what}: the board on the screen as the model draws it", wrong is None, wrong)
            # Every device pixel of the tile's control: its canvas has as many
            # device pixels to a pixel of the control as it covers, and its
            # picture that many to one of its own, from the control's top
            # left corner; the form's face wherever the picture does not
            # reach.
            expected = None
            if tile_model is not None:
                per_pixel = Fraction(tile["storeWidth"], TILE)
                tile_side = math.ceil(Fraction(tile_model.shape[1], detail) * per_pixel)
                expected = h.scaled(tile_model, tile_side, tile_side)
            expected = h.on_face(expected, tile["storeWidth"], tile["storeHeight"], h.face(driver))
            wrong = h.differences(h.shot(driver, "Image3", ratio), expected)
            h.check(f"{name}, {what}: the blank tile's control on the screen as the model draws it", wrong is None, wrong)
        problems = h.console_problems(driver)
        h.check(f"{name}: nothing on the browser's console went wrong", not problems, problems)
    finally:
        driver.quit()
        server.stop()


for phone in PHONES:
    play(*phone)

# A screen as high as the form's controls but lower than the form: the form
# as described, from the top, every control in view.
driver = h.chromium(1, 1280, 430)
server = h.Server(folder)
try:
    h.check("1280 x 430: the page is ready", h.open_page(driver, server.url))
    form = h.box(driver, "form")
    h.check("1280 x 430: the form as described, from the screen's top",
            (form["top"], form["width"], form["height"]) == (0, 765, 700), form)
    for control in CONTROLS:
        b = h.box(driver, control)
        h.check(f"1280 x 430: {control} is in view",
                b["left"] >= 0 and b["top"] >= 0 and b["left"] + b["width"] <= 1280 and b["top"] + b["height"] <= 430,
                b)
finally:
    driver.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
