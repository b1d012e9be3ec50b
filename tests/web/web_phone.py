#!/usr/bin/python3
"""The page on phones' screens in headless Chromium, upright and turned
sideways, and turned the other way while playing: every control in view and large enough for a finger, nothing to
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
model = h.Model(node, model_render, served=folder)
LOGICAL = 360  # the board's side in the game's pixels
TILE = 105  # the blank tile's control, in the game's pixels

# The phones most people hold, in CSS pixels, and the board's least side
# there, as held and once turned the other way: the whole 360 where the
# screen has room for it and the controls, else all the screen's width but
# for a margin either side.
PHONES = [
    ("390 x 844 at 3", 390, 844, Fraction(3), 360, 360),
    ("360 x 740 at 2.625", 360, 740, Fraction(21, 8), 330, 330),
    ("844 x 390 at 3, turned sideways", 844, 390, Fraction(3), 360, 360),
]
CONTROLS = ["ComboBox1", "Button1", "Image1", "Image3", "open-picture"]
FINGER = 44  # the least width and height of a control a finger presses
LEAST_TEXT = 16  # smaller text has a phone's browser zoom in on the list


def whole(value):
    return abs(value - round(value)) < 0.02


class Phone:
    """A browser on a phone's screen, turned either way, and the game played
    on it: each step checked against the model."""

    def __init__(self, driver, ratio):
        self.driver, self.ratio = driver, ratio
        self.detail = math.ceil(ratio)  # the finest picture the page holds for the screen
        self.actions = []

    def laid_out(self, name, width, height, least_board):
        """Checks the layout on a screen of |width| x |height| CSS pixels and
        takes the board's and the tile's boxes from it."""
        driver, ratio = self.driver, self.ratio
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
        self.board = h.box(driver, "Image1")
        self.side = self.board["storeWidth"]
        b = self.board
        h.check(f"{name}: the board starts on a whole device pixel",
                whole(b["left"] * ratio) and whole(b["top"] * ratio), b)
        h.check(f"{name}: the board's canvas holds the device pixels it covers",
                b["storeHeight"] == self.side and whole(b["width"] * ratio)
                and round(b["width"] * ratio) == self.side and round(b["height"] * ratio) == self.side, b)
        h.check(f"{name}: the board is at least {least_board} CSS px", self.side >= least_board * ratio, b)
        # The keyboard's mark: around the board wherever the layout puts it,
        # four CSS pixels out, and shown just while the board has the keyboard.
        ring = driver.execute_script(
            "const r = document.querySelector('.focus-ring'); const b = r.getBoundingClientRect();"
            "return {left: b.left, top: b.top, width: b.width, height: b.height,"
            " shown: getComputedStyle(r).visibility === 'visible',"
            " boardHasKeys: document.activeElement === document.getElementById('Image1')};")
        h.check(f"{name}: the keyboard's mark is around the board",
                all(abs(ring[edge] - (b[edge] - 4)) < 0.02 for edge in ("left", "top"))
                and all(abs(ring[size] - (b[size] + 8)) < 0.02 for size in ("width", "height")), (ring, b))
        h.check(f"{name}: the keyboard's mark is shown just while the board has the keyboard",
                ring["shown"] == ring["boardHasKeys"], ring)
        self.tile = h.box(driver, "Image3")
        h.check(f"{name}: the blank tile starts on a whole device pixel",
                whole(self.tile["left"] * ratio) and whole(self.tile["top"] * ratio), self.tile)

    def tap_cell(self, column, row, grid, which):
        """A tap on the first or last device pixel of a cell, as the model
        is told it: a tap at device pixel d is at logical pixel
        floor(d * 360 / side)."""
        def act():
            cell_side = LOGICAL // grid
            span = lambda cell: (math.ceil(Fraction(cell * cell_side * self.side, LOGICAL)),
                                 math.ceil(Fraction((cell + 1) * cell_side * self.side, LOGICAL)) - 1)
            x, y = span(column)[which], span(row)[which]
            h.tap(self.driver, "Image1", self.ratio, x, y)
            return ["press", x * LOGICAL // self.side, y * LOGICAL // self.side]
        return act

    def tap_middle(self, element_id, told):
        def act():
            b = h.box(self.driver, element_id)
            h.tap(self.driver, element_id, self.ratio, int(b["width"] * self.ratio) // 2,
                  int(b["height"] * self.ratio) // 2)
            return told
        return act

    def pick(self, index):
        def act():
            Select(self.driver.find_element("id", "ComboBox1")).select_by_index(index)
            return ["size", index]
        return act

    def play(self, name, steps):
        for what, act in steps:
            self.actions += act() if act else []
            self.compare(f"{name}, {what}")

    def compare(self, what):
        board_model, tile_model = model.render(self.detail, self.actions)
        wrong = h.differences(h.shot(self.driver, "Image1", self.ratio), h.scaled(board_model, self.side, self.side))
        h.check(f"{what}: the board on the screen as the model draws it", wrong is None, wrong)
        # Every device pixel of the tile's control: its canvas has as many
        # device pixels to a pixel of the control as it covers, and its
        # picture that many to one of its own, from the control's top left
        # corner; the form's face wherever the picture does not reach.
        tile, expected = self.tile, None
        if tile_model is not None:
            per_pixel = Fraction(tile["storeWidth"], TILE)
            tile_side = math.ceil(Fraction(tile_model.shape[1], self.detail) * per_pixel)
            expected = h.scaled(tile_model, tile_side, tile_side)
        expected = h.on_face(expected, tile["storeWidth"], tile["storeHeight"], h.face(self.driver))
        wrong = h.differences(h.shot(self.driver, "Image3", self.ratio), expected)
        h.check(f"{what}: the blank tile's control on the screen as the model draws it", wrong is None, wrong)


FIRST, LAST = 0, 1


def play(name, width, height, ratio, least_board, least_board_turned):
    driver = h.chromium(ratio, width, height, mobile=True)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    server = h.Server(folder)
    phone = Phone(driver, ratio)
    try:
        if not h.check(f"{name}: the page is ready", h.open_page(driver, server.url)):
            return
        phone.laid_out(name, width, height, least_board)
        phone.play(name, [
            ("the first screen", None),
            ("Start, tapped", phone.tap_middle("Button1", ["start"])),
            ("a tap on the first device pixel of the cell above the blank", phone.tap_cell(2, 1, 3, FIRST)),
            ("a tap on the last device pixel of the cell left of the blank", phone.tap_cell(1, 1, 3, LAST)),
            ("a tap on the last device pixel of a cell not beside the blank", phone.tap_cell(2, 2, 3, LAST)),
            ("10 x 10 picked in the list", phone.pick(6)),
            ("Start at 10 x 10, tapped", phone.tap_middle("Button1", ["start"])),
            ("a tap on the last device pixel of the cell left of the blank", phone.tap_cell(8, 9, 10, LAST)),
        ])
        # Turned the other way while playing: laid out again for the screen,
        # and the game goes on where it was.
        turned = f"{name}, then turned"
        h.screen(driver, ratio, height, width, True)
        driver.get_screenshot_as_png()  # a headless browser draws, and so tells the page, only when asked
        h.check(f"{turned}: the canvases follow", h.wait_for_canvases(driver))
        phone.laid_out(turned, height, width, least_board_turned)
        phone.play(turned, [
            ("the board as it was", None),
            ("a tap on the first device pixel of the cell above the blank", phone.tap_cell(8, 8, 10, FIRST)),
        ])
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
