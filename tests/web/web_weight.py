#!/usr/bin/python3
"""A first visit's weight, as a host serves the page (text and WebAssembly
gzipped), in headless Chromium at ratios 1, 2 and 3: everything the
browser fetches (the page, the program, the puzzle's picture, the icons,
the manifest, and what the service worker keeps for playing offline) in
at most 400 KB. Each ratio has a browser of its own, with nothing kept
from another visit.

    web_weight.py BUILD_WEB
"""
import json
import os
import sys
import time

from PIL import Image

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402
import web_host  # noqa: E402

folder = sys.argv[1]
BUDGET = 400 * 1000
ICON_BUDGET = 30 * 1000

# The icons the manifest names for installing the game: 192 and 512 pixels,
# one of them for a launcher's mask, each as it says and light.
with open(os.path.join(folder, "manifest.webmanifest"), encoding="utf-8") as f:
    icons = json.load(f)["icons"]
for side in (192, 512):
    named = [icon for icon in icons if icon["sizes"] == f"{side}x{side}"]
    if not h.check(f"the manifest names an icon of {side} pixels", len(named) == 1, icons):
        continue
    path = os.path.join(folder, named[0]["src"])
    h.check(f"the {side} pixel icon is {side} pixels", Image.open(path).size == (side, side), Image.open(path).size)
    h.check(f"the {side} pixel icon is at most {ICON_BUDGET} bytes", os.path.getsize(path) <= ICON_BUDGET,
            os.path.getsize(path))
h.check("one of them is maskable", any("maskable" in icon.get("purpose", "").split() for icon in icons), icons)


def settled(host):
    """Waits until nothing more has been sent for a second: the browser
    fetches the manifest's icon, and the service worker its files, after
    the page is ready."""
    last, quiet = -1, 0
    while quiet < 20:
        time.sleep(0.05)
        quiet = quiet + 1 if host.sent == last else 0
        last = host.sent


for ratio in (1, 2, 3):
    host = web_host.Host(folder)
    driver = h.chromium(ratio)
    try:
        h.check(f"ratio {ratio}: the page is ready", h.open_page(driver, host.url))
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        settled(host)
        files = ", ".join(f"{path} {size}" for path, size in host.files)
        print(f"# ratio {ratio}: {host.sent} bytes: {files}")
        h.check(f"ratio {ratio}: a first visit transfers at most {BUDGET} bytes", host.sent <= BUDGET, host.sent)
    finally:
        driver.quit()
        host.stop()
sys.exit(1 if h.failures else 0)
