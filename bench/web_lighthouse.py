#!/usr/bin/python3
"""The web page as a phone's player gets it, served as a host serves it
(gzip, tests/web/web_host.py) from 127.0.0.1:

  - Lighthouse's figures (performance, the largest paint, accessibility,
    best practices, SEO) with its mobile defaults (slow 4G simulated, a
    CPU 4 times slower) on two phones: 390 x 844 at ratio 3 and 360 x 740
    at 2.625, the median of ROUNDS runs each;
  - what a first visit transfers at ratios 1, 2 and 3, everything the
    browser fetches included, until the service worker is ready.

Lighthouse is the version bench/lighthouse/package-lock.json pins,
installed there from the npm registry with `npm ci` when it is missing.

    bench/web_lighthouse.py [BUILD_WEB] [ROUNDS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches of the modules beside the sources
import web_bench  # noqa: E402
import web_harness as h  # noqa: E402
from web_host import Host  # noqa: E402

folder, rounds = web_bench.arguments(3)
PHONES = [("390 x 844 at 3", 390, 844, 3), ("360 x 740 at 2.625", 360, 740, 2.625)]
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
tool = os.path.join(here, "lighthouse")
lighthouse = os.path.join(tool, "node_modules", ".bin", "lighthouse")


def installed():
    """Lighthouse as the lock file pins it, installed again when the lock
    file is newer than what is there."""
    lock = os.path.join(tool, "package-lock.json")
    kept = os.path.join(tool, "node_modules", ".package-lock.json")
    if not os.path.exists(lighthouse) or not os.path.exists(kept) or os.path.getmtime(kept) < os.path.getmtime(lock):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=tool, check=True)
    return lighthouse


def audit(url, width, height, ratio):
    """One Lighthouse run: each category's score and the largest paint, in
    seconds."""
    with tempfile.TemporaryDirectory(prefix="pintu-lighthouse-") as work:
        report = os.path.join(work, "report.json")
        subprocess.run([installed(), url, "--chrome-flags=--headless=new --no-sandbox", "--output=json",
                        f"--output-path={report}", "--quiet", "--form-factor=mobile",
                        f"--screenEmulation.width={width}", f"--screenEmulation.height={height}",
                        f"--screenEmulation.deviceScaleFactor={ratio}", "--screenEmulation.mobile"],
                       check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"})
        with open(report, encoding="utf-8") as f:
            result = json.load(f)
    figures = {name: result["categories"][name]["score"] for name in CATEGORIES}
    figures["largest paint"] = result["audits"]["largest-contentful-paint"]["numericValue"] / 1000
    return figures


def first_visit(host, ratio):
    """The bytes a first visit at |ratio| transfers, until the service
    worker has kept what it keeps."""
    driver = h.chromium(ratio, profile=h.scratch("pintu-bench-"))
    try:
        time.sleep(1.5)  # the browser's own start, which fetches nothing of ours
        before = host.sent
        h.open_page(driver, host.url)
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        time.sleep(1)  # whatever the worker and the browser fetch after it
        return host.sent - before
    finally:
        driver.quit()


host = Host(folder)
try:
    installed()
    for name, width, height, ratio in PHONES:
        runs = [audit(host.url, width, height, ratio) for _ in range(rounds)]
        median = {figure: statistics.median(run[figure] for run in runs) for figure in runs[0]}
        print(f"Lighthouse on {name}, median of {rounds}: performance {median['performance']:.2f},"
              f" largest paint {median['largest paint']:.1f} s, accessibility {median['accessibility']:.2f},"
              f" best practices {median['best-practices']:.2f}, SEO {median['seo']:.2f}", flush=True)
    for ratio in (1, 2, 3):
        sizes = [first_visit(host, ratio) for _ in range(rounds)]
        print(f"first visit at ratio {ratio}: {statistics.median(sizes) / 1000:.0f} KB transferred, gzipped",
              flush=True)
finally:
    host.stop()
