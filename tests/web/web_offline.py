#!/usr/bin/python3
"""Offline at another ratio than the visit's: a first visit at one device
pixel ratio keeps the page, the program and its screen's picture; with the
server gone, the same browser's profile opens the page at other ratios (a
zoom, another screen), and the board is the kept picture scaled by area
to them, with no error. The service worker keeps to the game's own cache
and files, and a network that never answers holds the kept page back no
more than none at all. Two copies of the game on one site: each drops
only its own files from the cache every copy of an earlier build shared,
and the last one drops the cache.

    web_offline.py BUILD_WEB NODE MODEL_RENDER_JS
"""
import math
import os
import socket
import sys
import time

from selenium.common.exceptions import TimeoutException, WebDriverException

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402

folder, node, model_render = sys.argv[1:4]
model = h.Model(node, model_render, served=folder)

# The ratio of the visit, whose picture's detail is the one kept, and the
# ratios opened offline after it.
CASES = [
    ("a visit at 1, then a finer screen and a zoom", 1, [2, 1.25]),
    ("a visit at 3, then a coarser screen", 3, [1]),
]


for name, visit, later in CASES:
    profile = h.scratch("pintu-web-offline-")
    server = h.Server(folder)
    url = server.url
    driver = h.chromium(visit, profile=profile)
    try:
        # Another app's cache on the same site, made before the game's first
        # visit, and a page beside the game's that the site serves.
        driver.get(url + "manifest.webmanifest")
        driver.execute_async_script(
            "const done = arguments[0];"
            "caches.open('another app').then((c) => c.put('/theirs', new Response('theirs'))).then(() => done(true));")
        driver.get_log("browser")  # its missing favicon is the site's
        h.check(f"{name}: the first visit is ready", h.open_page(driver, url))
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        driver.get(url + "service-worker.js")  # a navigation inside the game's folder
        caches = driver.execute_async_script(
            "const done = arguments[0];"
            "caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys())"
            "  .then((rs) => [n, rs.map((r) => r.url.slice(location.origin.length)).sort()])))).then(done);")
        h.check(f"{name}: the game keeps its own files in a cache of its own, and another app's stays", sorted(
            (cache, [file.split("?")[0] for file in files]) for cache, files in caches) == [
                ("another app", ["/theirs"]),
                ("pintu /", ["/", "/icons/pintu-48.png", "/manifest.webmanifest", "/pintu.wasm",
                             f"/puzzle-{visit}.webp"])], caches)
        problems = h.console_problems(driver)
        h.check(f"{name}: no errors on the first visit", not problems, problems)
    finally:
        driver.quit()
        server.stop()
    kept, _ = model.render(visit, [])
    for ratio in later:
        driver = h.chromium(ratio, profile=profile)
        try:
            what = f"{name}: offline at {ratio}"
            driver.execute_cdp_cmd("Network.clearBrowserCache", {})  # only what the game kept answers
            if not h.check(f"{what}: the page is ready", h.open_page(driver, url)):
                continue
            shown = driver.execute_script(
                "const d = document.getElementById('refusal');"
                "return d.open ? document.getElementById('refusal-message').textContent : null")
            h.check(f"{what}: no error box", shown is None, shown)
            # The kept picture at the board's detail, then on the device
            # pixels the board covers.
            detail = min(3, math.ceil(ratio))
            board = h.scaled(kept, 360 * detail, 360 * detail)
            shot = h.shot(driver, "Image1", ratio)
            wrong = h.differences(shot, h.scaled(board, shot.shape[1], shot.shape[0]))
            h.check(f"{what}: the board is the kept picture, scaled by area", wrong is None, wrong)
            problems = h.console_problems(driver, offline=True)
            h.check(f"{what}: no errors but the downloads that failed", not problems, problems)
            # The game's page stands for itself alone, not for every page
            # in its folder.
            try:
                driver.get(url + "service-worker.js")
                other = driver.execute_script("return !document.getElementById('form')")
            except WebDriverException:
                other = True  # the browser's own page: no network
            h.check(f"{what}: another page in the game's folder is not the game", other)
        finally:
            driver.quit()

# A network that takes the request and never answers, as a bad connection
# does: the kept page plays at once, and is brought up to date behind.
profile = h.scratch("pintu-web-offline-")
server = h.Server(folder)
url, port = server.url, server.httpd.server_port
driver = h.chromium(1, profile=profile)
try:
    h.check("a hung network: the first visit is ready", h.open_page(driver, url))
    driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
finally:
    driver.quit()
    server.stop()
hung = socket.create_server(("127.0.0.1", port))
driver = h.chromium(1, profile=profile)
try:
    # Not the browser's own cache of what the server sent, which would
    # answer for the network: only what the game kept.
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.set_page_load_timeout(30)
    try:
        ready = h.open_page(driver, url)
    except TimeoutException:
        ready = False
    h.check("a hung network: the kept page plays", ready)
    board, _ = model.render(1, [])
    wrong = h.differences(h.shot(driver, "Image1", 1), board)
    h.check("a hung network: the board as the model draws it", wrong is None, wrong)
finally:
    driver.quit()
    hung.close()
# Two copies of the game on one site, one in a folder inside the other's,
# after an earlier build that kept every copy's files in one shared cache:
# each copy's new worker drops its own files from it, and the other's stay
# until that copy's worker drops them with the cache.
site = h.scratch("pintu-web-copies-")
for copy in ("", "two/"):
    h.copy_site(folder, os.path.join(site, copy))
server = h.Server(site)
driver = h.chromium(1)


def shared_files():
    """The files in the shared cache, or None where there is none."""
    return driver.execute_async_script(
        "const done = arguments[0];"
        "caches.has('pintu').then((has) => has ? caches.open('pintu').then((c) => c.keys())"
        "  .then((rs) => done(rs.map((r) => new URL(r.url).pathname).sort())) : done(null));")


try:
    driver.get(server.url + "manifest.webmanifest")
    driver.execute_async_script(
        "const done = arguments[0];"
        "caches.open('pintu').then((c) => Promise.all(['/', '/two/'].map((copy) =>"
        "  c.put(`${copy}manifest.webmanifest`, new Response('{}'))))).then(() => done(true));")
    driver.get_log("browser")  # its missing favicon is the site's
    for copy, left in [("/", ["/two/manifest.webmanifest"]), ("/two/", None)]:
        h.check(f"two copies: the copy at {copy} is ready", h.open_page(driver, server.url + copy[1:]))
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(function wait(r) {"
            "  if (r.active.state === 'activated') return done(true);"
            "  r.active.addEventListener('statechange', () => wait(r)); });")
        for _ in range(100):
            files = shared_files()
            if files == left:
                break
            time.sleep(0.05)
        h.check(f"two copies: the worker of the copy at {copy} drops its own files from the shared cache, no more",
                files == left, files)
finally:
    driver.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
