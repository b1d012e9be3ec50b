"""The browser engines besides Chromium, each behind the same few calls a
test plays the page with, as a player would: a mouse press with any
button on a device pixel of an element, keys on the focused element or on
a named one, a script's value, and the view's device pixels as a
screenshot.

- WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver, on an X screen
  of its own, at a whole device pixel ratio set by GTK's scale. The mouse
  is the X server's own, moved and clicked with xdotool: the driver's
  pointer reaches whole CSS pixels only, and of its buttons delivers the
  release of the left one alone.
- Gecko: Firefox ESR through puppeteer-core (tests/web/engines/firefox.js),
  by WebDriver BiDi, at the ratio Firefox's device pixels preference sets.
  Its mouse lands on whole CSS pixels: a press is on the CSS pixel that
  holds the device pixel asked for.
"""
import atexit
import base64
import glob
import inspect
import io
import json
import math
import os
import shutil
import subprocess
import time

from PIL import Image

# WebKitGTK's browser for automation, wherever this system's WebKitGTK
# (for GTK 3 or GTK 4) keeps it.
MINIBROWSER = next(iter(sorted(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser") +
                               glob.glob("/usr/lib/*/webkitgtk-6.0/MiniBrowser"))), "MiniBrowser")
FIREFOX = "/usr/bin/firefox-esr"
FIREFOX_DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "engines", "firefox.js")


def own_screen(width, height):
    """Starts Xvfb on a free display, stopped when the test ends, and gives
    its name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    atexit.register(server.kill)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return ":" + number


class WebKit:
    name = "WebKit"

    def __init__(self, ratio, width, height, scratch):
        from selenium import webdriver
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        self._actions, self._keys = ActionChains, Keys
        # The browser, its helpers and xdotool find the screen and the scale
        # in the environment they are started in: the test's own.
        self.ratio = ratio
        os.environ["DISPLAY"] = own_screen(width * ratio + 64, height * ratio + 256)
        os.environ["GDK_SCALE"] = str(ratio)
        os.environ["GDK_DPI_SCALE"] = "1"
        os.environ.setdefault("XDG_RUNTIME_DIR", scratch)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        # The driver is named by its whole path, which newer selenium wants
        # (Debian 13's), in a service, which older selenium lacks (Debian 12's).
        driver = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
        if "service" in inspect.signature(webdriver.WebKitGTK).parameters:
            from selenium.webdriver.webkitgtk.service import Service
            self.driver = webdriver.WebKitGTK(options=options, service=Service(executable_path=driver))
        else:
            self.driver = webdriver.WebKitGTK(options=options, executable_path=driver)
        self.driver.set_window_size(width, height)

    def open(self, url):
        self.driver.get(url)

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def _view_on_screen(self):
        """Where the view's first device pixel is on the X screen: the page
        is asked where a pointer moved onto it was, against the screen's
        place of it. GTK lays the view out on whole CSS pixels."""
        self.run("window.pintuTestView = null; addEventListener('pointermove',"
                 " (e) => { window.pintuTestView = [e.screenX - e.clientX, e.screenY - e.clientY]; }, true);")
        for spot in (200, 240, 200):
            spot *= self.ratio
            subprocess.run(["xdotool", "mousemove", str(spot), str(spot)], check=True)
            for _ in range(40):
                view = self.run("return window.pintuTestView")
                if view:
                    return [round(at * self.ratio) for at in view]
                time.sleep(0.05)
        raise RuntimeError("WebKit heard no pointer moved onto the view")

    def press(self, b, x, y, button):
        """A press and release of |button| on the device pixel (x, y) of the
        element of CSS box |b|, once the page has heard the release."""
        if not hasattr(self, "_view"):
            self._view = self._view_on_screen()
            self.run("window.pintuTestReleases = 0;"
                     " addEventListener('pointerup', () => { window.pintuTestReleases += 1; }, true);")
        heard = self.run("return window.pintuTestReleases")
        at = [self._view[axis] + round(b[edge] * self.ratio) + (x, y)[axis] for axis, edge in ((0, "left"), (1, "top"))]
        subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1]),
                        "click", str({"left": 1, "middle": 2, "right": 3}[button])], check=True)
        for _ in range(100):
            if self.run("return window.pintuTestReleases") > heard:
                return
            time.sleep(0.02)
        raise RuntimeError(f"WebKit heard no release of the {button} button at {at}")

    def key(self, name, on=None):
        key = getattr(self._keys, {"ArrowLeft": "LEFT", "ArrowRight": "RIGHT", "ArrowUp": "UP",
                                   "ArrowDown": "DOWN", "End": "END", "Home": "HOME"}[name])
        if on:
            self.driver.find_element("id", on).send_keys(key)
        else:
            self._actions(self.driver).send_keys(key).perform()

    def screenshot(self):
        # An element's own screenshot of a canvas comes back black here: the
        # whole view is taken, and the test cuts the element out.
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def quit(self):
        self.driver.quit()


class Firefox:
    name = "Firefox"

    def __init__(self, node, ratio, width, height, scratch):
        self.ratio = ratio
        self.process = subprocess.Popen(
            [node, FIREFOX_DRIVER, FIREFOX, str(ratio), str(width), str(height), scratch],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        atexit.register(self.process.kill)

    def _ask(self, op, **arguments):
        self.process.stdin.write(json.dumps({"op": op, **arguments}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"Firefox's driver ended during {op!r}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox, {op!r}: {answer['error']}")
        return answer["value"]

    def open(self, url):
        self._ask("open", url=url)

    def run(self, script, *arguments):
        # The script sees its arguments as the page's |arguments|, as
        # WebDriver's do.
        return self._ask("run", script=f"return (function () {{ {script} }}).apply(null, {json.dumps(arguments)});")

    def press(self, b, x, y, button):
        """A press and release of |button| in the element of CSS box |b|, on
        the whole CSS pixel of the view that falls in the element's CSS pixel
        holding its device pixel (x, y)."""
        self._ask("press", x=math.ceil(b["left"] + x // self.ratio), y=math.ceil(b["top"] + y // self.ratio),
                  button=button)

    def key(self, name, on=None):
        self._ask("key", name=name, on=on)

    def screenshot(self):
        return Image.open(io.BytesIO(base64.b64decode(self._ask("screenshot")))).convert("RGB")

    def quit(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()

