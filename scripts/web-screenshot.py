#!/usr/bin/python3
"""Takes the README's screenshots of the web page in headless Chromium, a
4 x 4 game started and played a few moves with real presses:

- desktop: at a device pixel ratio of 2, the form's top-left part
  cropped (docs/screenshot-web-2x.png);
- phone: a phone's screen of 390 x 844 CSS pixels at a ratio of 2, played
  by touch, down to the lowest control (docs/screenshot-phone.png).

    scripts/web-screenshot.py [desktop|phone] [BUILD_WEB] [OUT.png]
"""
import io
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.dont_write_bytecode = True  # no cache of the harness in the source tree
from PIL import Image  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

import web_harness as h  # noqa: E402

kind = sys.argv[1] if len(sys.argv) > 1 else "desktop"
if kind not in ("desktop", "phone"):
    sys.exit(__doc__.strip().splitlines()[-1].strip())
folder = sys.argv[2] if len(sys.argv) > 2 else "build-web"
out = sys.argv[3] if len(sys.argv) > 3 else {"desktop": "docs/screenshot-web-2x.png",
                                              "phone": "docs/screenshot-phone.png"}[kind]
ratio = 2
phone = kind == "phone"
server = h.Server(folder)
driver = h.chromium(ratio, 390, 844, mobile=True) if phone else h.chromium(ratio)
if phone:
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
act = h.tap if phone else h.press
try:
    if not h.open_page(driver, server.url):
        sys.exit("web-screenshot: the page did not get ready")
    Select(driver.find_element("id", "ComboBox1")).select_by_index(1)  # "4 x 4"
    b = h.box(driver, "Button1")
    act(driver, "Button1", ratio, int(b["width"]), int(b["height"]))
    # The middle of each cell, in the board's device pixels.
    side = h.box(driver, "Image1")["storeWidth"]
    for column, row in [(2, 3), (2, 2), (1, 2), (1, 3), (0, 3), (0, 2), (1, 2), (2, 2), (2, 1), (3, 1)]:
        act(driver, "Image1", ratio, (2 * column + 1) * side // 8, (2 * row + 1) * side // 8)
    driver.execute_script("document.activeElement.blur()")  # the focus frame out of the picture
    page = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    if phone:
        bottom = max(h.box(driver, e)["top"] + h.box(driver, e)["height"] for e in ("open-picture", "Image3"))
        page.crop((0, 0, 390 * ratio, round((bottom + 12) * ratio))).save(out, optimize=True)
    else:
        form = h.box(driver, "form")
        left, top = round(form["left"] * ratio), round(form["top"] * ratio)
        page.crop((left, top, left + 540 * ratio, top + 460 * ratio)).save(out, optimize=True)
finally:
    driver.quit()
    server.stop()
