#!/usr/bin/python3
"""A new build put on the host while players have the old one, in headless
Chromium: every visit runs the program of its page's own build, or says
that the game did not come and, tried again, runs a matching pair; never
a page with another build's program. The two builds are the built page's
program with a mark of its own (a custom section, which the program never
reads) and the page naming each by its digest, as the build names it:

- a visit, the new build, then two visits: the first may run the old
  build, kept, the second the new one, each a pair;
- a first visit while the new build goes up: its page is the old one and
  its program, asked for after, the new one;
- the new page up before its program, while the service worker brings the
  kept page up to date: what it keeps for the new page must be the new
  program, not the old one the host still gives under the new name.
- the same on a host that lets the browser keep the program for an hour:
  the old program, kept under the new name, must not stand in the way
  once the new one is up;
- the same without a service worker: the page itself must ask the host
  again past the old program the browser keeps.

    web_deploy.py BUILD_WEB
"""
import hashlib
import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402
import web_host  # noqa: E402

folder = sys.argv[1]
SECTION = "pintu-deploy-test"
SITE = h.site_files(folder)


def leb128(n):
    out = bytearray()
    while True:
        byte, n = n & 0x7F, n >> 7
        out.append(byte | (0x80 if n else 0))
        if not n:
            return bytes(out)


def build(name):
    """The built site as build |name|: its program with a custom section
    that says |name|, and its page naming that program by its digest."""
    copy = h.scratch(f"pintu-web-build-{name}-")
    h.copy_site(folder, copy)
    with open(os.path.join(folder, "pintu.wasm"), "rb") as f:
        program = f.read()
    payload = leb128(len(SECTION)) + SECTION.encode() + name.encode()
    program += b"\x00" + leb128(len(payload)) + payload
    digest = hashlib.sha256(program).hexdigest()
    with open(os.path.join(copy, "pintu.wasm"), "wb") as f:
        f.write(program)
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        page, count = re.subn(r"pintu\.wasm\?build=[0-9a-f]+", f"pintu.wasm?build={digest}", f.read())
    assert count == 1, "the page names its program once"
    with open(os.path.join(copy, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    return copy, digest


def deploy(built, served, files=SITE):
    """|files| of a build put up where the host serves them, each newer by
    far than what it replaces, so that no copy kept by its date is used."""
    later = time.time() + 100 * (deploy.count + 1)
    deploy.count += 1
    for file in files:
        source, target = os.path.join(built, file), os.path.join(served, file)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy(source, target + ".new")
        os.utime(target + ".new", (later, later))
        os.replace(target + ".new", target)


deploy.count = 0

BUILDS = {name: build(name) for name in ("A", "B")}
NAME_OF = {digest: name for name, (_, digest) in BUILDS.items()}


def running(driver):
    """Which build the page is of and which its program is, once the page
    is ready or has said the game did not come: (page, program), or
    (page, None) when it did not come."""
    for _ in range(300):
        state = driver.execute_async_script(
            "const done = arguments[0];"
            "const page = new URL(document.getElementById('program').href).searchParams.get('build');"
            "if (document.documentElement.dataset.ready === '1')"
            f"  program.then((m) => done([page, new TextDecoder().decode("
            f"    WebAssembly.Module.customSections(m, '{SECTION}')[0])]));"
            "else done(document.getElementById('try-again').hidden ? null : [page, null]);")
        if state:
            return NAME_OF.get(state[0], state[0]), state[1]
        time.sleep(0.05)
    return None


def kept(driver):
    """The build of the page the service worker keeps, and whether it keeps
    that build's program."""
    page, programs = driver.execute_async_script(
        "const done = arguments[0];"
        "caches.open(keptFilesName(location.href)).then(async (c) => {"
        "  const page = await c.match(new URL('./', location.href).href);"
        "  const named = page && /pintu\\.wasm\\?build=([0-9a-f]+)/.exec(await page.text());"
        "  const programs = (await c.keys()).map((r) => new URL(r.url).searchParams.get('build')).filter(Boolean);"
        "  done([named && named[1], programs]); });")
    return NAME_OF.get(page), page in programs


def settled(driver, build):
    """Waits until the service worker, behind the visit, keeps the page of
    |build| and its program."""
    for _ in range(200):
        if kept(driver) == (build, True):
            return True
        time.sleep(0.05)
    return h.check(f"the service worker keeps build {build}'s page and program", False, kept(driver))


def visit(driver, host, what, want=None, after_deploy=False, meanwhile=None):
    """A visit, which must run a pair, of build |want| if named. A visit
    |after_deploy|, during or just after a new build goes up, may say that
    the game did not come, and is then tried again, once; any other visit
    must run at once. |meanwhile|, if given, runs once the page is there,
    before the visit is judged."""
    driver.get(host.url)
    if meanwhile:
        meanwhile()
    got = running(driver)
    if after_deploy and got and got[1] is None:
        h.console_problems(driver)  # the failure is meant
        driver.find_element("id", "try-again").click()
        got = running(driver)
    ok = got is not None and got[0] == got[1] and (want is None or got[0] == want)
    h.check(f"{what}: the page and its program are of one build" + (f", {want}" if want else ""), ok, got)
    return got


def until_served(host, address, what):
    """Waits until the host has served |address|, as a request behind the
    page's back makes it."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if any(path == address for path, _ in host.files):
            return True
        time.sleep(0.05)
    return h.check(what, False, [path for path, _ in host.files])


def fresh():
    served = h.scratch("pintu-web-served-")
    deploy(BUILDS["A"][0], served)
    return web_host.Host(served), served


# A visit, the new build up, then two visits.
host, served = fresh()
driver = h.chromium(1)
try:
    visit(driver, host, "the first visit", "A")
    driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
    settled(driver, "A")
    deploy(BUILDS["B"][0], served)
    visit(driver, host, "the visit after the new build is up", after_deploy=True)
    settled(driver, "B")
    visit(driver, host, "the next visit", "B")
finally:
    driver.quit()
    host.stop()

# A first visit while the new build goes up.
host, served = fresh()
driver = h.chromium(1)
try:
    host.hold("pintu.wasm")

    def goes_up():
        time.sleep(0.5)
        deploy(BUILDS["B"][0], served)
        host.release()

    visit(driver, host, "a first visit while the new build goes up", after_deploy=True, meanwhile=goes_up)
finally:
    driver.quit()
    host.stop()

# The new page up before its program, while the kept page is brought up
# to date; then the new program too. A host may let the browser keep the
# program a while, as its address names its build: then the old program
# is kept under the new name too.
for kept_for in (0, 3600):
    where = f" (the program kept for {kept_for} s)" if kept_for else ""
    host, served = fresh()
    host.kept_for = {"pintu.wasm": kept_for}
    driver = h.chromium(1)
    try:
        visit(driver, host, "the first visit" + where, "A")
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        settled(driver, "A")
        deploy(BUILDS["B"][0], served, ["index.html"])
        visit(driver, host, "the visit with the new page up and the old program" + where, after_deploy=True)
        # Behind the visit the service worker looks at the host: it finds the
        # new page and asks for the program that page names, which the host
        # still gives as the old one. The rest of the build goes up after.
        until_served(host, f"/pintu.wasm?build={BUILDS['B'][1]}",
                     "the service worker asks for the new page's program behind the visit" + where)
        deploy(BUILDS["B"][0], served)
        visit(driver, host, "the visit after the whole new build is up" + where, after_deploy=True)
        settled(driver, "B")
        visit(driver, host, "the next visit" + where, "B")
    finally:
        driver.quit()
        host.stop()

# The same without a service worker, on a host that lets the browser keep
# the program an hour: nothing but the page itself can then get past the
# old program the browser keeps under the new name, by asking the host
# for it once more. Once the whole new build is up, a visit runs it at
# once.
host, served = fresh()
host.missing = {"service-worker.js"}
host.kept_for = {"pintu.wasm": 3600}
driver = h.chromium(1)
where = " (no service worker, the program kept for 3600 s)"
try:
    visit(driver, host, "the first visit" + where, "A")
    deploy(BUILDS["B"][0], served, ["index.html"])
    # With no worker to keep the old page, this visit can only say that
    # the game did not come; it must not run the old program.
    driver.get(host.url)
    got = running(driver)
    h.console_problems(driver)  # the failure is meant
    h.check("the visit with the new page up and the old program" + where + ": no other build's program",
            got is not None and got[1] in (None, got[0]), got)
    deploy(BUILDS["B"][0], served)
    visit(driver, host, "the visit after the whole new build is up" + where, "B")
finally:
    driver.quit()
    host.stop()
sys.exit(1 if h.failures else 0)
