#!/usr/bin/python3
"""The page around the game in headless Chromium at ratio 2: the form as
described, the Tab order, what the browser's accessibility tree says,
pictures given to the file input (a good one against the model, bad ones
with the dialog's words), Ctrl+O, the dark scheme, a finger dragged on
a phone's board, a canvas too large to paint, and a reload through the
service worker after the server stopped.

    web_page.py BUILD_WEB NODE MODEL_RENDER_JS
"""
import io
import math
import os
import re
import sys
import time
from fractions import Fraction

import numpy
from PIL import Image

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402
import web_host  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from expected_texts import expected_text  # noqa: E402

folder, node, model_render = sys.argv[1:4]
ratio = 2
server = h.Server(folder)
model = h.Model(node, model_render, served=folder)
work = h.scratch("pintu-web-page-")
driver = h.chromium(ratio)


def board_is(what, actions, seconds=0):
    """Whether the board shows what the model draws after |actions|, waiting
    up to |seconds| for it (a picture is decoded while the page goes on)."""
    board, _ = model.render(ratio, actions)
    deadline = time.monotonic() + seconds
    while True:
        wrong = h.differences(h.shot(driver, "Image1", ratio), board)
        if wrong is None or time.monotonic() >= deadline:
            return h.check(f"{what}: the board as the model draws it", wrong is None, wrong)
        time.sleep(0.1)


def click(element_id):
    b = h.box(driver, element_id)
    h.press(driver, element_id, ratio, int(b["width"] * ratio) // 2, int(b["height"] * ratio) // 2)


def active():
    return driver.execute_script("return document.activeElement.id")


def ax_nodes():
    driver.execute_cdp_cmd("Accessibility.enable", {})
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    value = lambda node, field: node.get(field, {}).get("value", "")
    return [(value(n, "role"), value(n, "name"), value(n, "description")) for n in nodes if not n.get("ignored")]


def named(name):
    return [(role, description) for role, n, description in ax_nodes() if n == name]


# The modifier bits of the browser's protocol for a key it is sent.
CTRL, META, SHIFT = 2, 4, 8


def send_key(name, code, modifiers=0, text=None):
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": name, "code": code, "windowsVirtualKeyCode": ord(name.upper()) if len(name) == 1
            else {"Tab": 9, **h.KEY_CODES}[name], "modifiers": modifiers})


def around_board(marked):
    """Where the board and the five CSS pixels around it on the screen are
    what the player should see: the model's board in a pixel of the form's
    face, then, where |marked|, the keyboard's mark three pixels wide in the
    system's Highlight colour, else the face there too, and the face beyond,
    differ from what the screen shows: None where they do not."""
    b = h.box(driver, "Image1")
    board, _ = model.render(ratio, [])
    left, top, rim = round(b["left"] * ratio), round(b["top"] * ratio), 5 * ratio
    page = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    shown = numpy.asarray(page.crop((left - rim, top - rim, left + board.shape[1] + rim, top + board.shape[0] + rim)),
                          dtype=numpy.int64)
    # Highlight may be partly clear (Chromium's is): the face shows through.
    highlight = driver.execute_script(
        "const probe = document.createElement('div'); probe.style.color = 'Highlight'; document.body.append(probe);"
        "const colour = getComputedStyle(probe).color; probe.remove(); return colour;")
    values = [float(v) for v in highlight[highlight.index("(") + 1:highlight.index(")")].split(",")]
    alpha = values[3] if len(values) == 4 else 1
    face = numpy.array(h.face(driver))
    expected = numpy.empty_like(shown)
    expected[:, :] = face
    if marked:
        expected[ratio:-ratio, ratio:-ratio] = numpy.round(alpha * numpy.array(values[:3]) + (1 - alpha) * face)
        expected[4 * ratio:-4 * ratio, 4 * ratio:-4 * ratio] = face
    expected[rim:-rim, rim:-rim] = board
    return h.differences(shown, expected)


def refusal_shown():
    return driver.execute_script(
        "const d = document.getElementById('refusal');"
        "return d.open ? document.getElementById('refusal-message').textContent : null")


def give_file(path):
    driver.find_element("id", "picture-file").send_keys(path)


try:
    h.check("the page is ready", h.open_page(driver, server.url))
    h.check("the page's title is the form's caption", driver.title == expected_text("caption"), driver.title)
    # The page's own policy lets its inline parts run (the console would
    # say what it refused) and nothing else: a script another put into the
    # page is refused, and the console says so, which is then no fault.
    problems = h.console_problems(driver)
    h.check("no errors on the browser's console as the page loads", not problems, problems)
    h.check("the page's policy refuses a script not its own", driver.execute_async_script(
        "const done = arguments[0]; const s = document.createElement('script');"
        "s.textContent = 'window.injected = true';"
        "document.body.append(s); setTimeout(() => done(!window.injected), 100);"))
    driver.get_log("browser")
    # Before the program is here the page chooses the puzzle's picture for
    # the board's detail. What it asks the host for, at the ratios of zooms
    # and phones, is held to the board as the layout lays it out, measured
    # once the game is ready: its CSS side at the ratio the browser
    # reports, over 360 logical pixels, rounded up, and at most 3, the
    # finest picture there is. A finer picture than that is sent for
    # nothing; a coarser one loses detail the board shows.
    for name, case_ratio, width, height, mobile in [
            ("at 100 %", 1, 800, 760, False),
            # A browser reports a zoom's ratio in single precision.
            ("at 110 %", float(numpy.float32(1.1)), 800, 760, False),
            ("at 125 %", 1.25, 800, 760, False),
            ("at 150 %", 1.5, 800, 760, False),
            ("at 200 %, exactly twice the board", 2, 800, 760, False),
            ("on a phone of ratio 2.625", 2.625, 412, 915, True),
            ("at 300 %", 3, 800, 760, False),
            ("at 350 %, past the finest picture", 3.5, 800, 760, False),
            # The board is shrunk to a screen narrower than it.
            ("on a phone of ratio 3 narrower than the board", 3, 240, 520, True),
            # The phone's margins take the board below 360 pixels, and its
            # device pixels below twice the side: detail 2, not 3.
            ("on a phone of ratio 2.1 whose margins shrink the board", 2.1, 360, 740, True)]:
        host = web_host.Host(folder)
        asked_for = h.chromium(case_ratio, width, height, mobile)
        try:
            ready = h.open_page(asked_for, host.url)
            board, reported = h.box(asked_for, "Image1"), asked_for.execute_script("return devicePixelRatio")
            device = math.ceil(round(Fraction(board["width"]) * Fraction(reported), 6))
            want = min(math.ceil(Fraction(device, 360)), 3)
            got = sorted({path for path, _ in host.files if re.fullmatch(r"/puzzle-\d\.webp", path)})
            h.check(f"{name}: the page asks for the puzzle at detail {want} alone",
                    ready and got == [f"/puzzle-{want}.webp"], (ready, got, board["width"], reported))
        finally:
            asked_for.quit()
            host.stop()
    # main leaves with the runtime alive, and nothing it threw shows.
    h.check("no dialog at the start", refusal_shown() is None, refusal_shown())
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    h.check("the web app manifest reads without errors", not manifest.get("errors"), manifest.get("errors"))
    h.check("the manifest names the game by its caption", f'"name": "{expected_text("caption")}"' in manifest.get("data", ""),
            manifest.get("data"))
    h.check("the board has no context menu", driver.execute_script(
        "return !document.getElementById('Image1')"
        "  .dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true}))"))

    # The form as described, in the middle of the page's width, on whole
    # device pixels, its controls placed and sized as described within it,
    # in CSS pixels; the page around it is the form's face.
    form = h.box(driver, "form")
    page_width = driver.execute_script("return document.documentElement.clientWidth")
    h.check("the form is as large as described", (form["width"], form["height"]) == (765, 700), form)
    h.check("the form stands in the middle of the page's width",
            abs(form["left"] + form["width"] / 2 - page_width / 2) <= 1, (form, page_width))
    h.check("the form starts on a whole device pixel",
            all(abs(v * ratio - round(v * ratio)) < 0.02 for v in (form["left"], form["top"])), form)
    h.check("the page around the form is the form's face", driver.execute_script(
        "return getComputedStyle(document.body).backgroundColor") == driver.execute_script(
        "return getComputedStyle(document.getElementById('form')).backgroundColor"))
    for element_id, want in [("Image1", (24, 24, 360, 360)), ("ComboBox1", (32, 400, 145, 21)),
                             ("Button1", (200, 400, 75, 25)), ("Image3", (408, 136, 105, 105))]:
        b = h.box(driver, element_id)
        got = (b["left"] - form["left"], b["top"] - form["top"], b["width"], b["height"])
        h.check(f"{element_id} is placed as described", got == want, got)
    h.check("Image2 stays hidden", h.box(driver, "Image2")["width"] == 0)
    h.check("the size list is a real select, the first size chosen", driver.execute_script(
        "const s = document.getElementById('ComboBox1');"
        "return s.tagName === 'SELECT' && s.options.length === 7 && s.value === '3 x 3'"))

    # Tab from the page's start: as on the desktop, then the control beside the form.
    driver.execute_script("document.activeElement.blur()")
    order = []
    for _ in range(4):
        send_key("Tab", "Tab")
        order.append(active())
        if order[-1] in ("Image1", "open-picture"):
            has_it = order[-1] == "Image1"
            wrong = around_board(has_it)
            h.check(f"the board {'shows that it has' if has_it else 'no longer shows'} the keyboard, its picture whole",
                    wrong is None, wrong)
    h.check("the Tab order", order == ["ComboBox1", "Button1", "Image1", "open-picture"], order)

    # What a screen reader is given.
    h.check("the board is an image named Puzzle board, described by the game",
            named("Puzzle board") == [("image", "3 x 3, press Start to begin")], named("Puzzle board"))
    h.check("the blank tile is an image named Blank tile", [r for r, _ in named("Blank tile")] == ["image"],
            named("Blank tile"))
    h.check("the list is labelled Grid size", [r for r, _ in named("Grid size")] == ["combobox"], named("Grid size"))
    h.check("Start is a button", "button" in [r for r, _ in named("Start")], named("Start"))

    actions = []
    click("Button1")
    actions += ["start"]
    h.press(driver, "Image1", ratio, 2 * 300, 2 * 200, "left")  # the cell above the blank
    actions += ["press", 300, 200]
    board_is("after Start and a press", actions)
    h.check("the description follows the game",
            named("Puzzle board") == [("image", "3 x 3, blank at column 3, row 2")], named("Puzzle board"))
    h.check("a polite notice says the change", driver.execute_script(
        "const n = document.getElementById('notice');"
        "return [n.getAttribute('aria-live'), n.textContent]") == ["polite", "3 x 3, blank at column 3, row 2"])

    # Presses as a player's hands make them. The blank is at (300, 200).
    def mouse(kind, x, y, button, buttons):
        cx, cy = h.at_device_pixel(driver, "Image1", ratio, ratio * x, ratio * y)
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": cx, "y": cy, "button": button, "buttons": buttons, "clickCount": 1})

    # A second button pressed while the first is held is a press of its
    # own, as on the desktop: the left one at the cell left of the blank,
    # the right one, still holding the left, where the blank then is.
    mouse("mousePressed", 200, 200, "left", 1)
    mouse("mouseMoved", 300, 200, "none", 1)
    mouse("mousePressed", 300, 200, "right", 3)
    mouse("mouseReleased", 300, 200, "right", 1)
    mouse("mouseReleased", 300, 200, "left", 0)
    actions += ["press", 200, 200, "press", 300, 200]
    board_is("a second button pressed while the first is held", actions)
    # Two fingers at once, as a pinch begins, are one press: the first's
    # (the second's cell is beside the blank the first leaves).
    points = [dict(zip("xy", h.at_device_pixel(driver, "Image1", ratio, ratio * x, ratio * y)))
              for x, y in [(200, 200), (200, 300)]]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": points})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    actions += ["press", 200, 200]
    board_is("two fingers on the board at once", actions)

    # An arrow with the logo key held is the desktop's: the board stays as
    # it is. The same arrow alone plays (the blank is in the middle now).
    driver.execute_script("document.getElementById('Image1').focus()")
    send_key("ArrowDown", "ArrowDown", modifiers=META)
    board_is("the down arrow with the logo key held", actions)
    send_key("ArrowDown", "ArrowDown")
    actions += ["key", "D"]
    board_is("the down arrow alone", actions)

    # Ctrl+O and the control beside the form open the browser's file chooser.
    driver.execute_script(
        "window.chooserOpened = 0; document.getElementById('picture-file').addEventListener('click', (e) => {"
        " window.chooserOpened++; e.preventDefault(); });")
    # A shortcut is Ctrl and its letter alone: with Shift or the logo key
    # held too, the letter is not the form's.
    for name, held in [("Ctrl+Shift+O", CTRL | SHIFT), ("Ctrl+Meta+O", CTRL | META)]:
        send_key("o", "KeyO", modifiers=held)
        opened = driver.execute_script("const n = window.chooserOpened; window.chooserOpened = 0; return n")
        h.check(f"{name} opens no file chooser", opened == 0, opened)
    send_key("o", "KeyO", modifiers=CTRL)
    h.check("Ctrl+O opens the file chooser", driver.execute_script("return window.chooserOpened") == 1)
    click("open-picture")
    h.check("Open a picture… opens the file chooser", driver.execute_script("return window.chooserOpened") == 2)

    # A good picture: wider than high, its centre square exactly the board's
    # device pixels, a clear band in it laid on white.
    side = 360 * ratio
    rng = numpy.random.default_rng(30)
    rgba = rng.integers(0, 256, size=(side, side + 41, 4), dtype=numpy.uint8)
    rgba[:, :, 3] = 255
    rgba[100:140, :, 3] = 0
    Image.fromarray(rgba, "RGBA").save(f"{work}/wide.png")
    square = rgba[:, 20:20 + side, :3].copy()
    square[100:140] = 255
    Image.fromarray(square, "RGB").save(f"{work}/square.bmp")
    driver.execute_script("document.getElementById('Image1').focus()")
    give_file(f"{work}/wide.png")
    actions += ["picture", f"{work}/square.bmp"]
    board_is("a picture given to the file input, cut to its centre square", actions, seconds=10)
    click("Button1")
    actions += ["start"]
    board_is("the new picture played", actions)

    # The same picture dropped on the page, then pasted, after a Start: each
    # makes it the puzzle afresh. The events are the page's own, carrying
    # the file as the browser would.
    with open(f"{work}/wide.png", "rb") as f:
        wide = list(f.read())
    for how, event in [("dropped on the page", "new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: data})"),
                       ("pasted", "new ClipboardEvent('paste', {bubbles: true, cancelable: true, clipboardData: data})")]:
        click("Button1")
        actions += ["start"]
        board_is(f"Start before a picture {how}", actions)
        driver.execute_script(
            "const data = new DataTransfer();"
            "data.items.add(new File([new Uint8Array(arguments[0])], 'wide.png', {type: 'image/png'}));"
            f"document.getElementById('Image1').dispatchEvent({event});", wide)
        actions += ["picture", f"{work}/square.bmp"]
        board_is(f"a picture {how}", actions, seconds=10)

    # Pictures that cannot be used: the same words as on the desktop, in a
    # modal dialog; the game keeps its picture and the keyboard comes back.
    with open(f"{work}/not-a-picture.png", "wb") as f:
        f.write(b"these are words, not pixels\n" * 20)
    open(f"{work}/empty.png", "wb").close()
    Image.new("1", (9000, 8000)).save(f"{work}/huge.png")
    # Half of a photo's file, as a download that stopped: the browser would
    # decode the half that came and paint the rest blank.
    noise = numpy.random.default_rng(37).integers(0, 256, (300, 400, 3), dtype=numpy.uint8)
    for kind in ("png", "jpg"):
        Image.fromarray(noise).save(f"{work}/whole.{kind}")
        with open(f"{work}/whole.{kind}", "rb") as whole, open(f"{work}/half.{kind}", "wb") as half:
            data = whole.read()
            half.write(data[:len(data) // 2])
    cut_short = "it is damaged or cut short (the file ends before the picture does)"
    bad = [
        ("not-a-picture.png", "it is not a picture this program can read"),
        ("empty.png", "the file is empty"),
        # Refused on its size, before it is decoded.
        ("huge.png", "it is 9000 x 8000 pixels, more than can be read safely (67 MP at most)"),
        ("half.png", cut_short),
        ("half.jpg", cut_short),
    ]
    for name, reason in bad:
        driver.execute_script("document.getElementById('Image1').focus()")
        give_file(f"{work}/{name}")
        shown = None
        for _ in range(100):
            shown = refusal_shown()
            if shown:
                break
            time.sleep(0.1)
        h.check(f"{name}: the dialog's words", shown == f"Cannot use '{name}' as the puzzle: {reason}.", shown)
        h.check(f"{name}: the dialog is modal", driver.execute_script(
            "return document.getElementById('refusal').matches(':modal')"))
        click("refusal-ok")
        h.check(f"{name}: the dialog closes", refusal_shown() is None)
        h.check(f"{name}: the keyboard is back on the board", active() == "Image1", active())
        board_is(f"after {name}", actions)

    # The dark scheme: the form's colours follow it, live; the board keeps its own.
    colours = lambda: driver.execute_script(
        "const s = getComputedStyle(document.getElementById('form')); return [s.backgroundColor, s.color]")
    light = colours()
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    dark = colours()
    brightness = lambda css: sum(int(v) for v in css[css.index("(") + 1:css.index(")")].split(",")[:3]) / 3
    h.check("light: a light face and dark text", brightness(light[0]) > 128 > brightness(light[1]), light)
    h.check("dark: a dark face and light text", brightness(dark[0]) < 128 < brightness(dark[1]), dark)
    board_is("in the dark scheme", actions)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    # A photo stored turned, as a phone stores it (EXIF orientation 6: turn
    # it a quarter clockwise to see it): the board shows it upright, its
    # four quarters where they belong, whatever the camera's compression
    # did to the colours.
    quarters = {(0, 0): (220, 30, 30), (1, 0): (30, 200, 30), (0, 1): (30, 30, 220), (1, 1): (230, 220, 30)}
    upright = numpy.zeros((side, side, 3), dtype=numpy.uint8)
    for (qx, qy), colour in quarters.items():
        upright[qy * side // 2:(qy + 1) * side // 2, qx * side // 2:(qx + 1) * side // 2] = colour
    stored = Image.fromarray(upright).transpose(Image.Transpose.ROTATE_90)
    exif = Image.Exif()
    exif[0x0112] = 6
    stored.save(f"{work}/turned.jpg", quality=95, exif=exif)
    give_file(f"{work}/turned.jpg")

    def quarter_colours():
        shot = h.shot(driver, "Image1", ratio)
        # The middle of each quarter, off the frame's lines.
        return {(qx, qy): [int(v) for v in shot[(2 * qy + 1) * side // 4 + 7, (2 * qx + 1) * side // 4 + 7]]
                for qx, qy in quarters}

    near = lambda got, colour: all(abs(g - c) <= 40 for g, c in zip(got, colour))
    for _ in range(100):
        shown = quarter_colours()
        if all(near(shown[q], colour) for q, colour in quarters.items()):
            break
        time.sleep(0.1)
    for q, colour in quarters.items():
        h.check(f"a photo stored turned shows upright: quarter {q}", near(shown[q], colour), shown[q])

    # The program says on its error stream what it refused, and nothing
    # else.
    problems = h.console_problems(driver, expected=[f"Cannot use '{name}' as the puzzle" for name, _ in bad])
    h.check("no errors on the browser's console, and no other words of the program's", not problems, problems)

    # Offline: the service worker kept every file.
    controlled = False
    for attempt in range(2):
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        if driver.execute_script("return !!navigator.serviceWorker.controller"):
            controlled = True
            break
        h.open_page(driver, server.url)
    h.check("a service worker controls the page", controlled)
    server.stop()
    server = None
    driver.refresh()
    ready = h.open_page(driver, driver.current_url)
    h.check("with the server stopped, the page loads again", ready)
    board_is("with the server stopped", [])
    problems = h.console_problems(driver, offline=True)
    h.check("offline: no errors on the browser's console but the downloads that failed", not problems, problems)
finally:
    driver.quit()
    if server:
        server.stop()

# A finger dragged on a phone's board stays the page's: the browser takes
# it for no scroll or zoom of its own, which would cancel the pointer.
server = h.Server(folder)
driver = h.chromium(3, width=390, height=844, mobile=True)
try:
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    h.check("a drag: the page is ready", h.open_page(driver, server.url))
    driver.execute_script(
        "window.pointerEvents = []; for (const kind of ['pointermove', 'pointerup', 'pointercancel'])"
        "  document.getElementById('Image1').addEventListener(kind, () => pointerEvents.push(kind));")
    b = h.box(driver, "Image1")
    x, y = b["left"] + b["width"] / 2, b["top"] + b["height"] / 2
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    for step in range(1, 6):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                               {"type": "touchMove", "touchPoints": [{"x": x + 5 * step, "y": y - 20 * step}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    seen = driver.execute_script("return pointerEvents")
    h.check("a drag on the board: the browser cancels nothing, the page hears it to its end",
            "pointercancel" not in seen and seen[-1:] == ["pointerup"], seen)
    # A canvas measured larger than any bitmap can be: the scaling fails,
    # and the player is told so in the error box, while nothing escapes
    # into the page's script. Last, as the canvases keep that size.
    escaped = driver.execute_script(
        "try { for (let id = 0; id < 10; ++id) Module._pintu_web_device_size(id, 10800, 10800, 30); }"
        "catch (e) { return String(e); } return null;")
    h.check("a canvas too large to paint: nothing escapes into the page's script", escaped is None, escaped)
    shown = refusal_shown()
    h.check("a canvas too large to paint: the error box says why",
            shown is not None and "10800" in shown, shown)
finally:
    driver.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
