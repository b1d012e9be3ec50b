#!/usr/bin/python3
"""The web page's speed in headless Chromium, served from 127.0.0.1 as
scripts/web.sh serve does (no compression):

  - what a first visit at ratio 1 transfers (target: at most 1 MB);
  - the time from navigation to the first painted board, beside the time
    the same browser takes to show the same picture as a plain <img> from
    the same server (target: at most 1.5 times it); either ends once the
    frame that shows the picture is done. Two more pages show where the
    time goes: one that downloads and compiles the program and inflates
    the picture, running nothing; one that shows the picture and the
    form's controls with a few lines of script, with no program;
  - how long a press takes to paint at 10 x 10 (target: under 2 ms).

    bench/web_speed.py [BUILD_WEB] [ROUNDS]
"""
import math
import os
import re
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
# The window's font, as the game's page asks for it.
with open(os.path.join(os.path.dirname(__file__), "..", "window", "Source.window"), encoding="utf-8") as f:
    font_name = re.search(r"Font\.Name = '([^']*)'", f.read()).group(1)
# Every page here ends as the game's does: once the frame that shows the
# picture is done.
SHOWN = "requestAnimationFrame(() => setTimeout(() => performance.mark('shown')))"
INFLATED = ("const inflated = (url) => fetch(url).then((r) =>"
            " new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer());")
PAGES = {
    "bench-img.html": f"<img src='bench-picture.bmp' onload=\"{SHOWN}\">",
    # The download and the compiling of the program and the inflating of
    # the picture, which the game cannot do without: its floor.
    "bench-floor.html": f"""<script>{INFLATED}
const compiled = WebAssembly.compileStreaming(fetch('pintu.wasm'))
    .catch(() => fetch('pintu.wasm').then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
Promise.all([compiled, inflated('puzzle-1.bmp.gz')]).then(() => {SHOWN});
</script>""",
    # The game's controls where its window puts them, and its picture on
    # the board, shown by a few lines of script: what the page costs
    # without the program.
    "bench-controls.html": f"""<div id='form' style='position: relative; width: 765px; height: 700px;
  background: ButtonFace; font: 11px "{font_name}", sans-serif'></div>
<script>{INFLATED}
inflated('puzzle-1.bmp.gz').then((bmp) => {{
  const place = (element, left, top, width, height) => {{
    Object.assign(element.style, {{position: 'absolute', boxSizing: 'border-box', margin: 0, font: 'inherit',
                                   left: left + 'px', top: top + 'px', width: width + 'px', height: height + 'px'}});
    document.getElementById('form').append(element);
  }};
  const board = document.createElement('canvas');
  board.width = board.height = 360;
  place(board, 24, 24, 360, 360);
  const select = document.createElement('select');
  for (const n of [3, 4, 5, 6, 8, 9, 10]) select.add(new Option(`${{n}} x ${{n}}`));
  place(select, 32, 400, 145, 21);
  const button = document.createElement('button');
  button.textContent = 'Start';
  place(button, 200, 400, 75, 25);
  place(document.createElement('canvas'), 408, 136, 105, 105);
  // Our picture's rows: 24 bits a pixel, bottom first.
  const rows = new Uint8Array(bmp, new DataView(bmp).getUint32(10, true));
  const pixels = new ImageData(360, 360), to = pixels.data;
  for (let y = 0; y < 360; ++y)
    for (let x = 0; x < 360; ++x) {{
      const at = (y * 360 + x) * 4, from = (359 - y) * 1080 + x * 3;
      to[at] = rows[from + 2];
      to[at + 1] = rows[from + 1];
      to[at + 2] = rows[from];
      to[at + 3] = 255;
    }}
  board.getContext('2d').putImageData(pixels, 0, 0);
  {SHOWN};
}});
</script>""",
}
for name, body in PAGES.items():
    with open(os.path.join(folder, name), "w") as f:
        f.write("<!DOCTYPE html><meta charset='utf-8'>" + body)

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
    game, sizes = [], []
    shown = {name: [] for name in PAGES}
    for _ in range(rounds):
        driver = fresh()
        h.open_page(driver, server.url)
        game.append(mark_time(driver, "pintu-board-painted"))
        sizes.append(transferred(driver))
        driver.quit()
        for name, times in shown.items():
            driver = fresh()
            driver.get(server.url + name)
            times.append(mark_time(driver, "shown"))
            driver.quit()
    plain = shown["bench-img.html"]
    print(f"first visit at ratio 1: {statistics.median(sizes) / 1e6:.2f} MB transferred (target 1 MB)")
    print(f"navigation to the first painted board: {statistics.median(game):.0f} ms; the picture as an <img>: "
          f"{statistics.median(plain):.0f} ms; {statistics.median(game) / statistics.median(plain):.2f} times it"
          " (target 1.5)")
    for name, what in (("bench-floor.html", "the program downloaded and compiled, the picture inflated, nothing run"),
                       ("bench-controls.html", "the picture and the controls shown by a few lines of script, no program")):
        print(f"  beside it, {what}: {statistics.median(shown[name]):.0f} ms,"
              f" {statistics.median(shown[name]) / statistics.median(plain):.2f} times the <img>")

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
    for name in ("bench-picture.bmp", *PAGES):
        os.remove(os.path.join(folder, name))
