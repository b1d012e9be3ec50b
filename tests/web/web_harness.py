"""What the browser tests share: a server of the built page on the loopback
address, headless Chromium at a device pixel ratio, input at exact device
pixels through the DevTools protocol, screenshots of one element, and the
model's pictures of the board, scaled by area where the ratio is
fractional, by a scaling of the test's own."""
import atexit
import functools
import http.server
import io
import math
import os
import shutil
import subprocess
import tempfile
import threading
import time
from fractions import Fraction

import numpy
from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

failures = 0


def check(what, ok, got=""):
    global failures
    print(("ok - " if ok else "not ok - ") + what + ("" if ok else f" (got {got!r})"), flush=True)
    failures += 0 if ok else 1
    return ok


class Server:
    """The build folder over http, on a free port of 127.0.0.1, until stopped,
    counting the bytes of the files it sends (|sent|), as they are, with no
    compression."""

    def __init__(self, folder):
        self.sent = 0
        counting = threading.Lock()
        server = self

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def copyfile(self, source, outputfile):
                with counting:
                    server.sent += os.fstat(source.fileno()).st_size
                super().copyfile(source, outputfile)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                     functools.partial(Quiet, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def scratch(prefix):
    """A folder of the test's own, removed when the test ends (after its
    browsers, which hold their profiles there, have quit)."""
    folder = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    return folder


def site_files(folder):
    """The names of the site's files in the build |folder|, as the build
    lists them (those in a folder, such as the icons, by their path), and
    none of the build's own."""
    with open(os.path.join(folder, "site-files.txt"), encoding="utf-8") as f:
        return f.read().split()


def copy_site(folder, target, files=None):
    """The site's |files| (all of them unless named) from the build
    |folder| into |target|, over any already there."""
    for name in files or site_files(folder):
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        shutil.copy(os.path.join(folder, name), os.path.join(target, name))


def chromium(ratio, width=800, height=760, mobile=False, profile=None):
    """Headless Chromium whose CSS pixel is |ratio| device pixels."""
    options = webdriver.ChromeOptions()
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--force-device-scale-factor={float(ratio)}", "--hide-scrollbars",
                     f"--user-data-dir={profile or scratch('pintu-web-')}"]:
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    screen(driver, ratio, width, height, mobile)
    return driver


def screen(driver, ratio, width, height, mobile):
    """The screen the browser's pages are shown on: its size in CSS pixels
    and their device pixels."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": float(ratio), "mobile": mobile})


def set_ratio(driver, ratio, width=800, height=760):
    """Changes the screen's device pixel ratio under the open page, as a
    zoom does, and waits until the canvases hold the device pixels they
    cover at the new one."""
    screen(driver, ratio, width, height, False)
    # The page hears of the new ratio when the browser next draws the
    # screen, which a headless one does only when asked. It does not measure
    # the canvases' device pixels again at all: the page sizes them itself.
    driver.get_screenshot_as_png()
    return wait_for_canvases(driver)


def device_pixels(left, width, ratio):
    """The device pixels a box from CSS |left| that is |width| wide covers:
    the browser snaps each edge to the nearest device pixel, a half up, so
    that at 110 % a box of 105 covers 115 or 116 of them, as it lies."""
    left, right = Fraction(left) * Fraction(ratio), (Fraction(left) + Fraction(width)) * Fraction(ratio)
    return math.floor(right + Fraction(1, 2)) - math.floor(left + Fraction(1, 2))


def wait_for_canvases(driver):
    for _ in range(100):
        if driver.execute_script(
                # A box in a form shrunk to a narrow screen is scaled, not
                # snapped: its canvas holds its width at the ratio, rounded
                # up but for a rounding step past a whole number, as the
                # page rounds it (at 1.5 on a 360 px screen, the board's
                # 254.1 device pixels are 255).
                "const snapped = (x) => Math.round(x * devicePixelRatio);"
                "const up = (x) => Math.ceil(x * devicePixelRatio * (1 - 1e-6));"
                "return [...document.querySelectorAll('canvas')].every((c) => { const b = c.getBoundingClientRect();"
                "  return c.offsetWidth === 0 || c.width === snapped(b.right) - snapped(b.left) ||"
                "    c.width === up(b.width); })"):
            return True
        time.sleep(0.05)
    return False


def open_page(driver, url):
    """Loads the page and waits until it is built and its canvases hold the
    device pixels of the ratio the browser settled on."""
    driver.get(url)
    for _ in range(200):
        if driver.execute_script("return document.documentElement.dataset.ready === '1'"):
            return wait_for_canvases(driver)
        time.sleep(0.05)
    return False


def box(driver, element_id):
    """The element's CSS box and its canvas's backing store, if it is one."""
    return driver.execute_script(
        "const e = document.getElementById(arguments[0]); const b = e.getBoundingClientRect();"
        "return {left: b.left, top: b.top, width: b.width, height: b.height,"
        " storeWidth: e.width || 0, storeHeight: e.height || 0};", element_id)


def shot(driver, element_id, ratio):
    """The device pixels the element covers on the screen, as RGB rows."""
    b = box(driver, element_id)
    page = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    left, top = (math.floor(Fraction(b[edge]) * Fraction(ratio) + Fraction(1, 2)) for edge in ("left", "top"))
    width = b["storeWidth"] or device_pixels(b["left"], b["width"], ratio)
    height = b["storeHeight"] or device_pixels(b["top"], b["height"], ratio)
    return numpy.asarray(page.crop((left, top, left + width, top + height)), dtype=numpy.int64)


def at_device_pixel(driver, element_id, ratio, x, y):
    """CSS coordinates of the middle of the element's device pixel (x, y)."""
    b = box(driver, element_id)
    return b["left"] + (x + 0.5) / float(ratio), b["top"] + (y + 0.5) / float(ratio)


MOUSE_BUTTONS = {"left": 1, "right": 2, "middle": 4}


def press(driver, element_id, ratio, x, y, button="left"):
    cx, cy = at_device_pixel(driver, element_id, ratio, x, y)
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": cx, "y": cy, "button": button, "clickCount": 1,
            "buttons": MOUSE_BUTTONS[button] if kind == "mousePressed" else 0})


def tap(driver, element_id, ratio, x, y):
    cx, cy = at_device_pixel(driver, element_id, ratio, x, y)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": cx, "y": cy}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


KEY_CODES = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40}


def key(driver, name):
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": name, "code": name, "windowsVirtualKeyCode": KEY_CODES[name]})


def console_problems(driver, expected=(), offline=False, missing=()):
    """What the browser's console has said went wrong since it was last
    asked: errors, but, |offline|, for the downloads that the network no
    longer answers, and the failed downloads of the files named in
    |missing|, which the test took away; the program's own warnings
    ("pintu: ..."), but for those that hold one of |expected|; and each of
    |expected| that it did not say."""
    problems, said = [], set()
    for entry in driver.get_log("browser"):
        text = entry["message"]
        if entry["level"] == "SEVERE":
            failed = "net::ERR" in text or "Failed to load resource" in text
            meant = offline or any(f"/{name} " in text for name in missing)
            if not (failed and meant):
                problems.append(text)
        elif '"pintu: ' in text:
            meant = [words for words in expected if words in text]
            said.update(meant)
            if not meant:
                problems.append(text)
    return problems + [f"not said: {words}" for words in expected if words not in said]


class Model:
    """tests/support/model_render, built with emscripten, run under node. With the
    page's folder, |served|, the built-in picture finer than detail 1 is the
    one the page serves, compressed with loss, as Pillow's decoder (not the
    browser's) decodes it; at detail 1 it is always the desktop's own, which
    the page's must equal.

    The served bytes, not the drawing, are right for the finer details:
    they are what the browser shows, and any decoder of the format gives
    the same pixels back, so a page that converts, premultiplies or scales
    them wrongly still differs. How near those bytes are to the drawing is
    web_pictures.py's to check."""

    def __init__(self, node, model_render, served=None):
        self.command = [node, model_render]
        self.work = scratch("pintu-model-")
        self.served = served

    def served_puzzle(self, detail):
        """The model's arguments for the built-in picture at |detail|."""
        if self.served is None or detail == 1:
            return []
        path = f"{self.work}/served-{detail}.bmp"
        if not os.path.exists(path):
            Image.open(f"{self.served}/puzzle-{detail}.webp").convert("RGB").save(path)
        return ["puzzle", path]

    def render(self, detail, actions):
        """The board and the blank tile (None when it has no picture), as RGB
        rows of their device pixels at |detail|."""
        board, tile = f"{self.work}/board.bmp", f"{self.work}/tile.bmp"
        subprocess.run(["rm", "-f", board, tile], check=True)
        subprocess.run(self.command + [board, tile, "detail", str(detail)] + self.served_puzzle(detail) +
                       [str(a) for a in actions], check=True)
        read = lambda path: numpy.asarray(Image.open(path).convert("RGB"), dtype=numpy.int64)
        try:
            return read(board), read(tile)
        except FileNotFoundError:
            return read(board), None


def repeated(pixels, times):
    """Each pixel as |times| x |times| of it (None stays None)."""
    if pixels is None or times == 1:
        return pixels
    return numpy.repeat(numpy.repeat(pixels, times, axis=0), times, axis=1)


def area_weights(source, result):
    """The source pixels under each result pixel along an axis: for each k,
    the k-th one's index and how much of it the result pixel covers, in
    units of 1 / result of a source pixel (0 past the last one)."""
    spans = []
    for at in range(result):
        begin, end = at * source, at * source + source
        spans.append([(i, min((i + 1) * result, end) - max(i * result, begin))
                      for i in range(begin // result, (end + result - 1) // result)])
    longest = max(len(span) for span in spans)
    index = numpy.zeros((longest, result), dtype=numpy.int64)
    weight = numpy.zeros((longest, result), dtype=numpy.int64)
    for at, span in enumerate(spans):
        for k, (i, w) in enumerate(span):
            index[k, at], weight[k, at] = i, w
    return index, weight


def scaled(pixels, width, height):
    """|pixels| scaled by area to |width| x |height|: each result pixel the
    mean of the source under it, rounded to the nearest."""
    source_height, source_width = pixels.shape[:2]
    if (source_width, source_height) == (width, height):
        return pixels
    total = source_width * source_height
    index, weight = area_weights(source_height, height)
    rows = sum(weight[k][:, None, None] * pixels[index[k]] for k in range(len(index)))
    index, weight = area_weights(source_width, width)
    sums = sum(weight[k][None, :, None] * rows[:, index[k]] for k in range(len(index)))
    return (sums + total // 2) // total


# The form's face as the page computes it, in the scheme it is shown in.
FACE_SCRIPT = "return getComputedStyle(document.getElementById('form')).backgroundColor"


def face_of(css):
    """A CSS colour as the browser gives it, rgb(...) or rgba(...), as
    [red, green, blue]."""
    return [int(float(v)) for v in css[css.index("(") + 1:css.index(")")].split(",")[:3]]


def face(driver):
    """The form's face in a WebDriver's page: [red, green, blue]."""
    return face_of(driver.execute_script(FACE_SCRIPT))


def on_face(pixels, width, height, colour):
    """A control of |width| x |height| device pixels that shows |pixels| (or
    nothing, when None) at its top-left corner, cut to its size, and the
    form's face |colour| wherever they do not reach."""
    shown = numpy.empty((height, width, 3), dtype=numpy.int64)
    shown[:, :] = colour
    if pixels is not None:
        covered = pixels[:height, :width]
        shown[:covered.shape[0], :covered.shape[1]] = covered
    return shown


def play(steps, compare, actions):
    """Plays steps in order, each (what, act, told): its action where it has
    one, then what the model is told of it added to actions, the list so
    far, then compare(what, actions) to check the screen against the model."""
    for what, act, told in steps:
        if act:
            act()
        actions += told
        compare(what, actions)


def differences(shown, expected):
    """Where two pictures differ: a count and the first place, or None."""
    if shown.shape != expected.shape:
        return f"size {shown.shape[1]} x {shown.shape[0]}, not {expected.shape[1]} x {expected.shape[0]}"
    wrong = numpy.argwhere(numpy.any(shown != expected, axis=2))
    if len(wrong) == 0:
        return None
    y, x = wrong[0]
    return (f"{len(wrong)} pixels differ, the first at ({x}, {y}): shown {list(shown[y, x])}, "
            f"model {list(expected[y, x])}")
