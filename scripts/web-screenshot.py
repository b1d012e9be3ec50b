#!/usr/bin/python3
"""Takes the README's screenshot of the web page: headless Chromium at a
device pixel ratio of 2, a 4 x 4 game started and played a few moves with
real presses, the form's top-left part cropped (docs/screenshot-web-2x.png).

    scripts/web-screenshot.py [BUILD_WEB] [OUT.png]
"""
import io
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))
sys.dont_write_bytecode = True  # no cache of the harness in the source tree
from PIL import Image  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

import web_harness as h  # noqa: E402

folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
out = sys.argv[2] if len(sys.argv) > 2 else "docs/screenshot-web-2x.png"
ratio = 2
server = h.Server(folder)
driver = h.chromium(ratio)
try:
    if not h.open_page(driver, server.url):
        sys.exit("web-screenshot: the page did not get ready")
    Select(driver.find_element("id", "ComboBox1")).select_by_index(1)  # "4 x 4"
    b = h.box(driver, "Button1")
    h.press(driver, "Button1", ratio, int(b["width"]), int(b["height"]))
    for column, row in [(2, 3), (2, 2), (1, 2), (1, 3), (0, 3), (0, 2), (1, 2), (2, 2), (2, 1), (3, 1)]:
        h.press(driver, "Image1", ratio, (column * 90 + 45) * ratio, (row * 90 + 45) * ratio)
    driver.execute_script("document.activeElement.blur()")  # the focus frame out of the picture
    page = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    page.crop((0, 0, 540 * ratio, 460 * ratio)).save(out, optimize=True)
finally:
    driver.quit()
    server.stop()
