#!/usr/bin/python3
"""The page before its downloads are in, and when one fails, in headless
Chromium: while the program is on its way, the form and its controls
are there, disabled, in the layout and the player's language they will
have, with a sign where the board will be that the game is coming; the
program takes them over in place; when the program or the puzzle's picture cannot be
downloaded (missing, or cut short), the page says so in the player's
language with a button that tries again, which then brings the game. A
browser that has the picture only as the BMP file (no WebP) plays all
the same, as does one whose WebP arrives broken (cut short or spoilt),
and the WebP picture at detail 1, as the page decodes it, is
the desktop's own.

    web_loading.py BUILD_WEB NODE MODEL_RENDER
"""
import base64
import os
import sys
import time

import numpy
from PIL import Image

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402
import web_host  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from expected_texts import expected_text  # noqa: E402

folder, node, model_render = sys.argv[1:4]
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
model = h.Model(node, model_render, served=folder)

WAITING = {"en": "The game is on its way…", "zh-TW": expected_text("zh_TW.loading"),
           "zh-CN": expected_text("zh_CN.loading")}
FAILED = {
    "en": ("The game could not be downloaded. Check the connection, then try again.", "Try again"),
    "zh-TW": (expected_text("zh_TW.download_failed"), expected_text("zh_TW.try_again")),
    "zh-CN": (expected_text("zh_CN.download_failed"), expected_text("zh_CN.try_again")),
}


def site():
    """A copy of the page's files, to take some away from."""
    copy = h.scratch("pintu-web-site-")
    h.copy_site(folder, copy)
    return copy


def remove(*names):
    return lambda copy: [os.remove(os.path.join(copy, name)) for name in names]


def cut_short(name):
    def cut(copy):
        path = os.path.join(copy, name)
        with open(path, "r+b") as f:
            f.truncate(os.path.getsize(path) // 2)
    return cut


def spoilt(name):
    """The file's bytes past its headers overwritten: served whole, with
    its length and type, but no decoder reads a picture from it."""
    def spoil(copy):
        path = os.path.join(copy, name)
        with open(path, "r+b") as f:
            f.seek(32)
            f.write(b"\xff" * (os.path.getsize(path) - 32))
    return spoil


# What is done to the site, in which language, whether the page fails, and
# the files whose failed download the page goes on without.
CASES = [
    ("no program", remove("pintu.wasm"), "en", True, ()),
    # A connection dropped half way: what arrived does not compile.
    ("the program cut short", cut_short("pintu.wasm"), "zh-CN", True, ()),
    ("no picture", remove("puzzle-1.webp", "puzzle-1.bmp.gz"), "zh-TW", True, ()),
    # A browser without a WebP decoder is given the BMP: the same pixels.
    ("no WebP picture", remove("puzzle-1.webp"), "en", False, ("puzzle-1.webp",)),
    # A WebP that arrives but does not decode is as good as none.
    ("the WebP picture cut short", cut_short("puzzle-1.webp"), "en", False, ()),
    ("the WebP picture spoilt", spoilt("puzzle-1.webp"), "zh-TW", False, ()),
]

# A script run before the page's own, for a browser that lacks or refuses
# something; the language; whether the page fails; and the picture it
# must ask for, where that matters.
QUIRKS = [
    # A policy or a browser that refuses to compile WebAssembly at once:
    # without the detail rule, the page asks for the finest picture, which
    # the program scales down.
    ("WebAssembly compiled at once refused",
     "WebAssembly.Module = function () { throw new WebAssembly.CompileError('refused'); };", "en", False,
     "puzzle-3.webp"),
    ("no WebAssembly", "delete window.WebAssembly;", "zh-TW", True, None),
    # A browser older than Object.hasOwn, in a language the page looks up,
    # while the page's script runs (the test's driver needs it after).
    ("no Object.hasOwn",
     "const hasOwn = Object.hasOwn; delete Object.hasOwn;"
     "document.addEventListener('DOMContentLoaded', () => Object.hasOwn = hasOwn);", "fr", False, None),
    # A browser that records no paint, and draws no frame until later: the
    # picture waits a second at most.
    ("no paint recorded, no frame drawn",
     "delete window.PerformanceObserver; window.requestAnimationFrame = () => 0;", "en", False, None),
]
QUIRK_WARNINGS = {"WebAssembly compiled at once refused": ("finest picture",)}


def state(driver):
    return driver.execute_script(
        "const w = document.getElementById('waiting'), again = document.getElementById('try-again');"
        "const b = w.getBoundingClientRect();"
        "return {shown: !w.hidden && b.width > 0, role: w.getAttribute('role'),"
        " text: document.getElementById('waiting-text').textContent,"
        " again: again.hidden ? null : again.textContent, focused: document.activeElement === again,"
        " ready: document.documentElement.dataset.ready === '1'}")


def wait_for(driver, test):
    for _ in range(200):
        now = state(driver)
        if test(now):
            return now
        time.sleep(0.05)
    return state(driver)


CONTROLS = ["ComboBox1", "Button1", "Image1", "Image3", "open-picture"]


def controls(driver):
    """Each control's box, font and accessible state and name, by its id,
    and whether it is the element of that id the page had when first asked;
    and the faces."""
    return {"faces": faces(driver), **driver.execute_script(
        "window.shownFirst ??= Object.fromEntries(arguments[0].map((id) => [id, document.getElementById(id)]));"
        "return Object.fromEntries(arguments[0].map((id) => { const e = document.getElementById(id);"
        "  if (!e) return [id, null];"
        "  const b = e.getBoundingClientRect(), s = getComputedStyle(e);"
        "  return [id, {element: e === window.shownFirst[id],"
        "               box: [b.left, b.top, b.width, b.height], font: s.font, disabled: !!e.disabled,"
        "               label: e.getAttribute('aria-label'), text: e.localName === 'select' ?"
        "               [...e.options].map((o) => o.text).join() + ':' + e.selectedIndex : e.textContent}]; }))",
        CONTROLS)}


def faces(driver):
    """The form's and the page's colours."""
    return driver.execute_script(
        "return ['form', 'beside'].map((id) => { const s = getComputedStyle(document.getElementById(id));"
        "  return [s.backgroundColor, s.color, s.font]; })"
        ".concat([getComputedStyle(document.body).backgroundColor])")


def taken_over(where, early, late):
    """The controls shown before the program are the program's after it,
    in the same place, font and words, the list and buttons enabled only
    once it is here; the form and the page keep their colours."""
    h.check(f"{where}: the form's and the page's colours are the same before the program and after",
            early["faces"] == late["faces"], (early["faces"], late["faces"]))
    for name in CONTROLS:
        before, after = early[name], late[name]
        if not h.check(f"{where}: {name} is there before the program", before is not None, early):
            continue
        h.check(f"{where}: {name} is disabled until the program is here, not after",
                before["disabled"] == (name not in ("Image1", "Image3")) and not after["disabled"], (before, after))
        for field in ("element", "box", "font", "label", "text"):
            h.check(f"{where}: {name}'s {field} is the same before the program and after",
                    before[field] == after[field], (before[field], after[field]))


def board_pixels(driver):
    data = driver.execute_script(
        "const c = document.getElementById('Image1');"
        "return [c.width, c.height, Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)]")
    width, height, rgba = data
    return numpy.array(rgba, dtype=numpy.int64).reshape(height, width, 4)[:, :, :3]


driver = h.chromium(1)
driver.set_script_timeout(120)  # the board's pixels come back as long lists, slowly on a busy machine
user_agent = driver.execute_script("return navigator.userAgent")
try:
    # While the program is held back, the page is there: the form in its
    # size, its controls, and the sign where the board will be, saying that
    # the game is coming.
    host = web_host.Host(site())
    host.hold("pintu.wasm")
    driver.get(host.url)
    now = wait_for(driver, lambda s: s["shown"])
    form = h.box(driver, "form")
    h.check("the program on its way: the page says the game is coming",
            now["shown"] and now["text"] == WAITING["en"] and now["again"] is None and not now["ready"], now)
    h.check("the program on its way: the form's place is laid out", (form["width"], form["height"]) == (765, 700),
            form)
    sign, board = h.box(driver, "waiting"), h.box(driver, "Image1")
    h.check("the program on its way: the sign is where the board will be", sign == board, (sign, board))
    early = controls(driver)
    # A picture dropped now would have the browser open it in the game's
    # place. A browser drops nothing on a page that left the dragover as it
    # was: it opens the file itself, so that one must be cancelled too.
    for kind in ("dragover", "drop"):
        kept = driver.execute_script(
            "const e = new DragEvent(arguments[0],"
            "  {bubbles: true, cancelable: true, dataTransfer: new DataTransfer()});"
            "document.getElementById('Image1').dispatchEvent(e); return e.defaultPrevented", kind)
        h.check(f"the program on its way: a picture dropped is not opened in the game's place ({kind} cancelled)",
                kept, kept)
    # Nor would Ctrl+O open the browser's own file dialog, whose picture
    # would take the game's place. Ctrl+Q is the browser's once the
    # program is here, and so it is before.
    driver.execute_script("window.addEventListener('keydown', (e) => window.shortCutPrevented = e.defaultPrevented)")
    for letter, prevent in (("o", True), ("q", False)):
        for kind in ("rawKeyDown", "keyUp"):
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": letter, "code": f"Key{letter.upper()}",
                "windowsVirtualKeyCode": ord(letter.upper()), "modifiers": 2})
        prevented, problems = driver.execute_script("return window.shortCutPrevented"), h.console_problems(driver)
        h.check(f"the program on its way: Ctrl+{letter.upper()} " + ("does nothing" if prevent else "is the browser's")
                + ", quietly", prevented is prevent and not problems, (prevented, problems))
    host.release()
    now = wait_for(driver, lambda s: s["ready"])
    h.check("the program arrived: the sign is gone and the game is ready", now["ready"] and not now["shown"], now)
    taken_over("at 100 %", early, controls(driver))

    # The picture at detail 1, as the page decodes it for the program, is
    # the desktop's, every pixel.
    # As base64: a list of numbers this long is slow through WebDriver.
    side, rgba = driver.execute_async_script(
        "const done = arguments[0];"
        "fetch('puzzle-1.webp').then(decodedPixels).then((p) => { let text = '';"
        "  for (let at = 0; at < p.data.length; at += 32768)"
        "    text += String.fromCharCode(...p.data.subarray(at, at + 32768));"
        "  done([p.side, btoa(text)]); }, (error) => done([0, String(error)]));")
    host.stop()
    if h.check("the picture at detail 1 is decoded", side > 0, rgba):
        decoded = numpy.frombuffer(base64.b64decode(rgba), dtype=numpy.uint8).astype(numpy.int64)
        decoded = decoded.reshape(side, side, 4)
        desktop = numpy.asarray(Image.open(os.path.join(ASSETS, "puzzle.bmp")).convert("RGB"), dtype=numpy.int64)
        wrong = h.differences(decoded[:, :, :3], desktop)
        h.check("the picture at detail 1, decoded, is the desktop's",
                wrong is None and (decoded[:, :, 3] == 255).all(), wrong)

    # On a phone, upright and turned, and in another language: the phone's
    # layout from the start, with the sign in view.
    for width, height, language in [(390, 844, "zh-TW"), (844, 390, "zh-CN")]:
        phone = h.chromium(3, width=width, height=height, mobile=True)
        try:
            phone.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                  {"userAgent": user_agent, "acceptLanguage": language})
            host = web_host.Host(site())
            host.hold("pintu.wasm")
            phone.get(host.url)
            now = wait_for(phone, lambda s: s["shown"])
            sign = h.box(phone, "waiting-text")
            lang = phone.execute_script("return document.documentElement.lang")
            h.check(f"the program on its way, on a first visit in {language}: the page says it is in {language}",
                    lang == language, lang)
            h.check(f"the program on its way, on a {width} x {height} phone: the sign is in view, in {language}",
                    now["text"] == WAITING[language] and sign["width"] > 0 and 0 <= sign["left"]
                    and sign["left"] + sign["width"] <= width, (now, sign))
            early = controls(phone)
            host.release()
            wait_for(phone, lambda s: s["ready"])
            taken_over(f"on a {width} x {height} phone, in {language}", early, controls(phone))
            host.stop()
        finally:
            phone.quit()

    for name, change, language, fails, missing in CASES:
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": user_agent, "acceptLanguage": language})
        copy = site()
        change(copy)
        host = web_host.Host(copy)
        driver.get(host.url)
        if fails:
            now = wait_for(driver, lambda s: s["again"] is not None)
            message, button = FAILED[language]
            h.check(f"{name}: the page says so, in {language}, with a way to try again",
                    now["shown"] and now["role"] == "alert" and now["text"] == message and now["again"] == button,
                    now)
            h.check(f"{name}: the button has the keyboard", now["focused"], now)
            h.console_problems(driver)  # the failure is meant
            # The files back, as a host mended: trying again brings the game.
            h.copy_site(folder, copy)
            driver.find_element("id", "try-again").click()
        now = wait_for(driver, lambda s: s["ready"])
        h.check(f"{name}: the game is ready" + (" after trying again" if fails else ""),
                now["ready"] and not now["shown"], now)
        if now["ready"]:
            board, _ = model.render(1, [])
            wrong = h.differences(board_pixels(driver), board)
            h.check(f"{name}: the board is the model's", wrong is None, wrong)
        if not fails:
            problems = h.console_problems(driver, missing=missing)
            h.check(f"{name}: nothing on the browser's console went wrong but the missing files", not problems,
                    problems)
        host.stop()

    # A browser that lacks or refuses what the page would use still plays,
    # or says that the game did not come: it never waits for good.
    for name, script, language, fails, picture in QUIRKS:
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": user_agent, "acceptLanguage": language})
        quirk = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]
        host = web_host.Host(site())
        driver.get(host.url)
        now = wait_for(driver, lambda s: s["ready"] or s["again"] is not None)
        if fails:
            h.check(f"{name}: the page says the game did not come", now["again"] == FAILED[language][1], now)
            h.console_problems(driver)  # the failure is meant
        else:
            h.check(f"{name}: the game is ready", now["ready"] and not now["shown"], now)
            problems = h.console_problems(driver, expected=QUIRK_WARNINGS.get(name, ()))
            h.check(f"{name}: nothing on the browser's console went wrong", not problems, problems)
        if picture:
            asked = [path for path, _ in host.files if path.startswith("/puzzle-")]
            h.check(f"{name}: the page asks for {picture}", asked == [f"/{picture}"], asked)
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": quirk})
        # The service worker the page registers behind the board may still
        # be on its way: it is no fault of the next case's page.
        driver.get("about:blank")
        host.stop()
        driver.get_log("browser")
finally:
    driver.quit()
sys.exit(1 if h.failures else 0)
