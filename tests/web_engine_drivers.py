"""The browser engines besides Chromium, each behind the same few calls a
test plays the page with, as a player would: a mouse press at a CSS point
(which every engine here delivers at whole CSS pixels), keys on the focused
element or on a named one, a script's value, and the view's device pixels
as a screenshot.

- WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver, on an X screen
  of its own, at a whole device pixel ratio set by GTK's scale.
- Gecko: Firefox ESR through puppeteer-core (tests/web/engines/firefox.js),
  by WebDriver BiDi, at the ratio Firefox's device pixels preference sets.
"""
import atexit
import base64
import io
import json
import os
import subprocess

from PIL import Image

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "/usr/bin/firefox-esr"
FIREFOX_DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "web", "engines", "firefox.js")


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
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.keys import Keys
        self._actions, self._builder, self._keys = ActionChains, ActionBuilder, Keys
        # The browser and its helpers read the screen and the scale from the
        # environment they start in; the test's own stays as it was.
        os.environ["DISPLAY"] = own_screen(width * ratio + 64, height * ratio + 256)
        os.environ["GDK_SCALE"] = str(ratio)
        os.environ["GDK_DPI_SCALE"] = "1"
        os.environ.setdefault("XDG_RUNTIME_DIR", scratch)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.driver = webdriver.WebKitGTK(options=options)
        self.driver.set_window_size(width, height)

    def open(self, url):
        self.driver.get(url)

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def press(self, x, y, button):
        # WebDriver numbers the buttons: 0 the left, 1 the middle, 2 the right.
        actions = self._builder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.pointer_down({"left": 0, "middle": 1, "right": 2}[button])
        actions.pointer_action.pointer_up({"left": 0, "middle": 1, "right": 2}[button])
        actions.perform()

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

    def press(self, x, y, button):
        self._ask("press", x=x, y=y, button=button)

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

