#!/usr/bin/python3
"""What a first visit to the web page transfers, as a host serves it (text
and WebAssembly gzipped, tests/web/web_host.py), in headless Chromium with
nothing kept from before: at ratios 1, 2 and 3 on a desktop's window, and
on two phones, with each file the browser fetched. Target: at most 400 KB
(the web stage's web_weight test holds it).

    bench/web_weight.py [BUILD_WEB]
"""
import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
sys.dont_write_bytecode = True  # no caches of the modules beside the sources
import web_harness as h  # noqa: E402
import web_host  # noqa: E402

folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
# Name, ratio, the screen's CSS size, and whether it is a phone.
SCREENS = [
    ("desktop at 1", 1, 800, 760, False),
    ("desktop at 2", 2, 800, 760, False),
    ("desktop at 3", 3, 800, 760, False),
    ("phone 390 x 844 at 3", 3, 390, 844, True),
    ("phone 360 x 740 at 2.625", 2.625, 360, 740, True),
]


def settled(host):
    """Until nothing more has been sent for a second."""
    last, quiet = -1, 0
    while quiet < 20:
        time.sleep(0.05)
        quiet = quiet + 1 if host.sent == last else 0
        last = host.sent


for name, ratio, width, height, mobile in SCREENS:
    host = web_host.Host(folder)
    driver = h.chromium(ratio, width=width, height=height, mobile=mobile)
    try:
        if not h.open_page(driver, host.url):
            print(f"{name}: the page did not get ready")
            continue
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        settled(host)
        print(f"{name}: {host.sent / 1000:.1f} KB")
        for path, size in host.files:
            print(f"    {size / 1000:7.1f} KB  {path.split('?')[0]}")
    finally:
        driver.quit()
        host.stop()
