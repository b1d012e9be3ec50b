#!/usr/bin/python3
"""The web page's speed in headless Chromium, served from 127.0.0.1 as
scripts/web.sh serve does (no compression):

  - what a first visit at ratio 1 transfers (target: at most 1 MB);
  - the time from navigation to the first painted board, beside the time
    the same browser takes to show the same picture as a plain <img> from
    the same server, and beside two pages that do part of the game's work
    (bench/web_reference_pages.py): the program's own run is the game's
    time beyond the second of them. (The former target of 1.5 times the
    <img> is retired: the second page, which runs no program, already
    took 1.25 to 1.6 times it. What a phone's player gets is measured by
    bench/web_lighthouse.py.)
  - how long a press takes to paint at 10 x 10 (target: under 2 ms).

    bench/web_speed.py [BUILD_WEB] [ROUNDS]
"""
import contextlib
import gzip
import math
import os
import random
import statistics
import struct
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches of the modules beside the sources
import web_bench  # noqa: E402
import web_harness as h  # noqa: E402
import web_reference_pages as reference  # noqa: E402
from selenium.common.exceptions import TimeoutException  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

folder, rounds = web_bench.arguments(5)
GAME = ""  # the game's page, at the folder's own address
GAME_MARK = "pintu-board-painted"
BOARD = "Image1"
with open(os.path.join(here, "..", "assets", "puzzle.bmp"), "rb") as f:
    picture = f.read()


@contextlib.contextmanager
def browser(ratio=1):
    """A browser with an empty profile, left to finish starting: what it
    does in its first second (its own pages, its components) would
    otherwise compete with the page's load, and time the browser's start
    rather than the page."""
    driver = h.chromium(ratio, profile=h.scratch("pintu-bench-"))
    try:
        time.sleep(1.5)
        yield driver
    finally:
        driver.quit()


def transferred(driver):
    return driver.execute_script(
        "const all = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];"
        "return all.reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0)")


def mark_time(driver, name):
    """When the page made the mark |name|, waited for in the page itself:
    asking again and again would take the page's thread from the work
    being timed."""
    driver.set_script_timeout(30)
    try:
        return driver.execute_async_script("""
            const [name, done] = arguments;
            new PerformanceObserver((list, observer) => {
              const mark = list.getEntriesByName(name)[0];
              if (mark) {
                observer.disconnect();
                done(mark.startTime);
              }
            }).observe({type: 'mark', buffered: true});""", name)
    except TimeoutException:
        said = [entry["message"] for entry in driver.get_log("browser")]
        sys.exit(f"{driver.current_url} never made the mark {name}; its console said {said}")


def over_plain(times, name):
    """The median, over the rounds, of the page's time over the <img>'s in
    the same round, when the machine was as busy for both."""
    return statistics.median(t / p for t, p in zip(times[name], times[reference.IMG_PAGE], strict=True))


def beyond(times, name, base):
    """The median, over the rounds, of the page's time less the |base|
    page's in the same round."""
    return statistics.median(t - b for t, b in zip(times[name], times[base], strict=True))


# The reference pages read the picture as ours is: a header of at least
# 40 bytes, rows of 24 bits a pixel, bottom first, uncompressed.
(header,) = struct.unpack_from("<I", picture, 14)
(height,) = struct.unpack_from("<i", picture, 22)
(bits,) = struct.unpack_from("<H", picture, 28)
(compression,) = struct.unpack_from("<I", picture, 30)
if header < 40 or height <= 0 or bits != 24 or compression != 0:
    sys.exit("assets/puzzle.bmp: the reference pages read only 24-bit rows, bottom first, uncompressed")
for name in ("index.html", "pintu.wasm", "puzzle-1.bmp.gz"):
    if not os.path.exists(os.path.join(folder, name)):
        sys.exit(f"{os.path.join(folder, name)} is missing: build the page with scripts/web.sh")
with gzip.open(os.path.join(folder, "puzzle-1.bmp.gz")) as f:
    if f.read() != picture:
        sys.exit("the build's puzzle-1.bmp.gz is not assets/puzzle.bmp: build the page again")

written = []  # what the bench puts in the build folder, removed when it ends


def write(name, data):
    written.append(name)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


server = h.Server(folder)
try:
    # The reference pages copy what the game's page built.
    with browser() as driver:
        driver.get(server.url)
        mark_time(driver, GAME_MARK)
        layout = driver.execute_script(reference.LAYOUT_SCRIPT)
    pages = reference.pages(layout, BOARD)
    write("bench-picture.bmp", picture)
    for name, (_, html) in pages.items():
        write(name, html.encode("utf-8"))

    # Each round opens every page once, in an order of its own, so that no
    # page always follows the same one; the same orders every run, so that
    # runs compare.
    times = {name: [] for name in (GAME, *pages)}
    sizes = []
    for turn in range(rounds):
        order = list(times)
        random.Random(turn).shuffle(order)
        for name in order:
            with browser() as driver:
                driver.get(server.url + name)
                times[name].append(mark_time(driver, GAME_MARK if name == GAME else reference.MARK))
                if name == GAME:
                    sizes.append(transferred(driver))
    print(f"first visit at ratio 1: {statistics.median(sizes) / 1e6:.2f} MB transferred (target 1 MB)")
    print(f"navigation to the first painted board: {statistics.median(times[GAME]):.0f} ms;"
          f" the picture as an <img>: {statistics.median(times[reference.IMG_PAGE]):.0f} ms;"
          f" {over_plain(times, GAME):.2f} times it")
    for name, (what, _) in pages.items():
        if name != reference.IMG_PAGE:
            print(f"  beside it, {what}: {statistics.median(times[name]):.0f} ms,"
                  f" {over_plain(times, name):.2f} times the <img>")
    print("  the game beyond what it shows without running the program:"
          f" {beyond(times, GAME, reference.COPY_PAGE):.0f} ms")

    with browser() as driver:
        h.open_page(driver, server.url)
        Select(driver.find_element("id", "ComboBox1")).select_by_index(6)  # 10 x 10
        driver.find_element("id", "Button1").click()
        # The two cells above the blank and the blank itself, pressed in
        # turn: every press moves a piece and paints two cells.
        presses = sorted(driver.execute_script("""
            const canvas = document.getElementById(arguments[0]);
            const box = canvas.getBoundingClientRect();
            const press = (x, y) => {
              const start = performance.now();
              canvas.dispatchEvent(new PointerEvent('pointerdown', {
                bubbles: true, cancelable: true, button: 0, buttons: 1, clientX: box.left + x, clientY: box.top + y}));
              return performance.now() - start;
            };
            const times = [];
            for (let i = 0; i < 200; ++i) times.push(press(342, i % 2 ? 342 : 306));
            return times;""", BOARD))
    # The median and the 95th percentile are what a player meets; the
    # slowest is one press in the run, wherever the browser paused.
    print(f"a press painted at 10 x 10: median {statistics.median(presses):.2f} ms,"
          f" 95th percentile {presses[math.ceil(len(presses) * 0.95) - 1]:.2f} ms, slowest {presses[-1]:.2f} ms"
          f" of {len(presses)} (target 2 ms)")
finally:
    server.stop()
    for name in written:
        with contextlib.suppress(FileNotFoundError):
            os.remove(os.path.join(folder, name))
