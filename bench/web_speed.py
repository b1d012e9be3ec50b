#!/usr/bin/python3
"""The web page's speed in headless Chromium, served from 127.0.0.1 as
scripts/web.sh serve does (no compression):

  - what a first visit at ratio 1 transfers (target: at most 1 MB);
  - the time from navigation to the first painted board, beside the time
    the same browser takes to show the same picture as a plain <img> from
    the same server (target: at most 1.5 times it); either ends once the
    frame that shows the picture is done;
  - how long a press takes to paint at 10 x 10 (target: under 2 ms).

    bench/web_speed.py [BUILD_WEB] [ROUNDS]
"""
import math
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))
sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402

folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
picture = os.path.join(os.path.dirname(__file__), "..", "assets", "puzzle.bmp")

# The plain page beside the game: the same picture, as an <img>.
with open(picture, "rb") as f:
    picture_bytes = f.read()
with open(os.path.join(folder, "bench-picture.bmp"), "wb") as f:
    f.write(picture_bytes)
with open(os.path.join(folder, "bench-img.html"), "w") as f:
    f.write("<!DOCTYPE html><meta charset='utf-8'><img id='p' src='bench-picture.bmp'"
            " onload=\"requestAnimationFrame(() => setTimeout(() => performance.mark('shown')))\">")

server = h.Server(folder)


def fresh(ratio=1):
    """A browser with an empty profile, left to finish starting: what it
    does in its first second (its own pages, its components) would
    otherwise compete with the page's load, and time the browser's start
    rather than the page."""
    driver = h.chromium(ratio, profile=h.scratch("pintu-bench-"))
    time.sleep(1.5)
    return driver


def transferred(driver):
    return driver.execute_script(
        "const all = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];"
        "return all.reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0)")


def mark_time(driver, name):
    for _ in range(200):
        at = driver.execute_script(f"const m = performance.getEntriesByName('{name}'); return m.length ? m[0].startTime : null")
        if at is not None:
            return at
        driver.implicitly_wait(0)
    return float("nan")


try:
    game, plain, sizes = [], [], []
    for _ in range(rounds):
        driver = fresh()
        h.open_page(driver, server.url)
        game.append(mark_time(driver, "pintu-board-painted"))
        sizes.append(transferred(driver))
        driver.quit()
        driver = fresh()
        driver.get(server.url + "bench-img.html")
        plain.append(mark_time(driver, "shown"))
        driver.quit()
    print(f"first visit at ratio 1: {statistics.median(sizes) / 1e6:.2f} MB transferred (target 1 MB)")
    print(f"navigation to the first painted board: {statistics.median(game):.0f} ms; the picture as an <img>: "
          f"{statistics.median(plain):.0f} ms; {statistics.median(game) / statistics.median(plain):.2f} times it"
          " (target 1.5)")

    driver = fresh()
    h.open_page(driver, server.url)
    from selenium.webdriver.support.ui import Select
    Select(driver.find_element("id", "ComboBox1")).select_by_index(6)  # 10 x 10
    driver.find_element("id", "Button1").click()
    # The two cells above the blank and the blank itself, pressed in turn:
    # every press moves a piece and paints two cells.
    times = driver.execute_script("""
        const canvas = document.getElementById('Image1');
        const box = canvas.getBoundingClientRect();
        const press = (x, y) => {
          const start = performance.now();
          canvas.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, cancelable: true, button: 0, buttons: 1,
                                                                clientX: box.left + x, clientY: box.top + y}));
          return performance.now() - start;
        };
        const times = [];
        for (let i = 0; i < 200; ++i) times.push(press(342, i % 2 ? 342 : 306));
        return times;""")
    driver.quit()
    times.sort()
    # The median and the 95th percentile are what a player meets; the
    # slowest is one press in the run, wherever the browser paused.
    print(f"a press painted at 10 x 10: median {statistics.median(times):.2f} ms,"
          f" 95th percentile {times[math.ceil(len(times) * 0.95) - 1]:.2f} ms, slowest {times[-1]:.2f} ms of {len(times)}"
          " (target 2 ms)")
finally:
    server.stop()
    for name in ("bench-picture.bmp", "bench-img.html"):
        os.remove(os.path.join(folder, name))
