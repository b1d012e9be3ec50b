#!/usr/bin/python3
"""How soon a phone's player sees the board on a first visit over a slow
mobile network, really throttled rather than simulated: headless Chromium
with the DevTools protocol's network conditions (150 ms round trip,
1.6 Mbit/s down, 750 kbit/s up) and a CPU 4 times slower, as Lighthouse's
mobile defaults simulate them. The page is served as a host serves it
(gzip, tests/web/web_host.py) from 127.0.0.1, to a fresh profile each round;
the figure is the page's own mark of its first painted board
(pintu-board-painted), the median of ROUNDS rounds, on two phones: 390 x
844 at ratio 3 and 360 x 740 at 2.625.

    bench/web_first_board.py [BUILD_WEB] [ROUNDS]
"""
import statistics
import sys
import time

sys.dont_write_bytecode = True  # no caches of the modules beside the sources
import web_bench  # noqa: E402
import web_harness as h  # noqa: E402
from web_host import Host  # noqa: E402

folder, rounds = web_bench.arguments(3)
PHONES = [("390 x 844 at 3", 390, 844, 3), ("360 x 740 at 2.625", 360, 740, 2.625)]
# Lighthouse's slow 4G, in the protocol's units: milliseconds and bytes a
# second.
NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
CPU_SLOWDOWN = 4


def first_board(url, width, height, ratio):
    """The page's marks of its first paint and of its first painted board,
    in seconds from navigation, on one first visit."""
    driver = h.chromium(ratio, width=width, height=height, mobile=True, profile=h.scratch("pintu-bench-"))
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", NETWORK)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        driver.get(url)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            marks = driver.execute_script(
                "const board = performance.getEntriesByName('pintu-board-painted')[0];"
                "const paint = performance.getEntriesByName('first-contentful-paint')[0];"
                "return board && paint ? [paint.startTime / 1000, board.startTime / 1000] : null")
            if marks:
                return marks
            time.sleep(0.1)
        sys.exit(f"bench/web_first_board.py: no board painted on {width} x {height} within a minute")
    finally:
        driver.quit()


host = Host(folder)
try:
    for name, width, height, ratio in PHONES:
        runs = [first_board(host.url, width, height, ratio) for _ in range(rounds)]
        paint = statistics.median(run[0] for run in runs)
        board = statistics.median(run[1] for run in runs)
        print(f"throttled first visit on {name}, median of {rounds}: first paint {paint:.2f} s,"
              f" board painted {board:.2f} s", flush=True)
finally:
    host.stop()
