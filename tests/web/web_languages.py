#!/usr/bin/python3
"""The page in the player's language, in headless Chromium: for each list
of languages the browser prefers, the words a player reads and a screen
reader is given (the accessible names, the board's description, the
control beside the form, the refusal dialog of a picture that cannot be
used), the page's own language and its description for search, from the
start on a visit after one in the same languages; and, first, that the catalogues built
into the program leave a first visit light. One browser serves every row:
its languages are set through the DevTools protocol before each load, as
the browser's setting would set them.

    web_languages.py BUILD_WEB
"""
import os
import sys
import time

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
import web_harness as h  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from expected_texts import expected_text  # noqa: E402

BAD_NAME = "not-a-picture.png"
CUT_NAME = "cut.png"  # a PNG that stops inside its header chunk

# The words each catalogue gives, as a reader of it expects them.
ENGLISH = {
    "lang": "en",
    "summary": "A sliding picture puzzle: pick a size, press Start, then slide the pieces next to the blank.",
    "board": "Puzzle board",
    "description": "3 x 3, press Start to begin",
    "blank": "Blank tile",
    "size": "Grid size",
    "open": "Open a picture…",
    "title": expected_text("caption"),  # the page's caption, in every language
    "refusal": f"Cannot use '{BAD_NAME}' as the puzzle: it is not a picture this program can read.",
    "cut": f"Cannot use '{CUT_NAME}' as the puzzle: it is damaged or cut short (the file ends before the picture does).",
    "ok": "OK",
}


def in_chinese(language, lang):
    """A Chinese language's words, from the tests' data file."""

    def said(name):
        return expected_text(f"{language}.{name}")

    return {
        "lang": lang,
        "summary": said("summary"),
        "board": said("board_name"),
        "description": said("before_start"),
        "blank": said("blank_tile"),
        "size": said("grid_size"),
        "open": said("open_button"),
        "title": expected_text("caption"),
        "refusal": said("not_a_picture").replace("%s", BAD_NAME),
        "cut": said("cut_short").replace("%s", CUT_NAME),
        "ok": said("ok"),
    }


TRADITIONAL = in_chinese("zh_TW", "zh-TW")
SIMPLIFIED = in_chinese("zh_CN", "zh-CN")

# The browser's languages, best first, and the words the page should say.
CASES = [
    ("Taiwan", "zh-TW", TRADITIONAL),
    ("the mainland", "zh-CN", SIMPLIFIED),
    ("English", "en-US,en", ENGLISH),
    # Hong Kong reads Taiwan's catalogue, Singapore the mainland's.
    ("Hong Kong", "zh-HK", TRADITIONAL),
    ("Singapore", "zh-SG", SIMPLIFIED),
    # The whole list is read, not only its first: a language we have no
    # catalogue for gives way to the next.
    ("French, then Taiwan", "fr-FR,fr,zh-TW", TRADITIONAL),
    ("none of ours", "de-DE,fr", ENGLISH),
]

# Lists of the browser's languages, best first, for which the page's own
# choice of its texts before the program is here must be the program's.
TIED = [
    ["zh-TW"], ["zh-CN"], ["zh-HK"], ["zh-MO"], ["zh-SG"], ["zh-Hant"], ["zh-Hans"], ["zh-Hans-HK"],
    ["zh-Hant-CN"], ["zh_TW"], ["ZH-tw"], ["zh-419"], ["zh-Latn"],
    # Chinese with nothing more is the mainland's; Cantonese is Taiwan's
    # unless a script or region says more.
    ["zh"], ["yue"], ["yue-HK"], ["yue-Hans"], ["yue-Hant-HK"], ["zh-yue"], ["zh-yue-CN"],
    # Mandarin and the other Chinese languages, named as such.
    ["cmn"], ["cmn-Hant-TW"], ["cmn-Hans-CN"], ["zh-cmn-Hant-TW"], ["nan-TW"], ["hak"], ["wuu"], ["lzh-TW"],
    ["en"], ["en-US", "zh-TW"], ["fr-FR", "zh-TW"], ["de", "yue"], ["fr", "de"], ["zh-x-private"], [""],
]

folder = sys.argv[1]
work = h.scratch("pintu-web-languages-")
with open(f"{work}/{BAD_NAME}", "wb") as f:
    f.write(b"these are words, not pixels\n" * 20)
with open(f"{work}/{CUT_NAME}", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x01")

server = h.Server(folder)
driver = h.chromium(1)
user_agent = driver.execute_script("return navigator.userAgent")


def ax_nodes():
    driver.execute_cdp_cmd("Accessibility.enable", {})
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    value = lambda node, field: node.get(field, {}).get("value", "")
    return [(value(n, "role"), value(n, "name"), value(n, "description")) for n in nodes if not n.get("ignored")]


def roles_named(name):
    return [role for role, n, _ in ax_nodes() if n == name]


def refusal_words():
    """The open refusal dialog's title, message and button, or None."""
    for _ in range(100):
        words = driver.execute_script(
            "const d = document.getElementById('refusal');"
            "return d.open ? [document.getElementById('refusal-title').textContent,"
            " document.getElementById('refusal-message').textContent,"
            " document.getElementById('refusal-ok').textContent] : null")
        if words:
            return words
        time.sleep(0.1)
    return None


try:
    # A first visit at 1x, in a language of ours, stays light: the page, the
    # program with its catalogues, the puzzle's picture, the manifest's icon
    # the browser fetches and whatever the service worker keeps for playing
    # offline, in 1 MB (2^20 bytes) as our server sends them, uncompressed.
    driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": user_agent, "acceptLanguage": "zh-TW"})
    h.check("a first visit: the page is ready", h.open_page(driver, server.url))
    driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
    h.check("a first visit at 1x transfers at most 1 MB", server.sent <= 1 << 20, server.sent)

    # The page's texts before the program is here are in the language the
    # program then chooses, for every list of the table.
    untied = driver.execute_script(
        "const untied = [];"
        "for (const tags of arguments[0]) {"
        "  Object.defineProperty(navigator, 'languages', {value: tags, configurable: true});"
        "  const chosen = Module.ccall('pintu_web_chosen_language', 'string', ['string'], [tags.join('\\n')]);"
        "  if (pageCatalogue() !== (pageTexts[chosen] ?? null))"
        "    untied.push([tags.join(), chosen, Object.keys(pageTexts).find((k) => pageTexts[k] === pageCatalogue())]);"
        "}"
        "delete navigator.languages;"
        "return untied;", TIED)
    h.check("the page's choice of language before the program is here is the program's", not untied, untied)

    for name, languages, says in CASES:
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                               {"userAgent": user_agent, "acceptLanguage": languages})
        ready = h.open_page(driver, server.url)
        if not h.check(f"{name}: the page is ready", ready):
            continue
        told = driver.execute_script("return navigator.languages.join(',')")
        h.check(f"{name}: the browser prefers {languages}", told == languages, told)
        lang = driver.execute_script("return document.documentElement.lang")
        h.check(f"{name}: the page's language is {says['lang']}", lang == says["lang"], lang)
        summary = driver.execute_script("return document.querySelector('meta[name=description]').content")
        h.check(f"{name}: the page's description for search is in its language", summary == says["summary"], summary)
        # The game's own name stays as it is, in every language.
        h.check(f"{name}: the page's title is the form's caption", driver.title == expected_text("caption"), driver.title)

        nodes = ax_nodes()
        board = [(role, description) for role, n, description in nodes if n == says["board"]]
        h.check(f"{name}: the board is an image named and described in the page's language",
                board == [("image", says["description"])], board)
        images = [n for role, n, _ in nodes if role == "image"]
        h.check(f"{name}: the blank tile's name", says["blank"] in images, images)
        lists = [n for role, n, _ in nodes if role == "combobox"]
        h.check(f"{name}: the size list's label", lists == [says["size"]], lists)
        sizes = driver.execute_script(
            "return [...document.getElementById('ComboBox1').options].map((o) => o.text).join()")
        h.check(f"{name}: the sizes stay as written", sizes == "3 x 3,4 x 4,5 x 5,6 x 6,8 x 8,9 x 9,10 x 10", sizes)
        h.check(f"{name}: Start stays Start", "button" in roles_named("Start"), roles_named("Start"))
        opener = driver.execute_script("return document.getElementById('open-picture').textContent")
        h.check(f"{name}: the control beside the form", opener == says["open"], opener)
        buttons = [n for role, n, _ in nodes if role == "button"]
        h.check(f"{name}: the control beside the form is a button of that name", says["open"] in buttons, buttons)

        driver.find_element("id", "picture-file").send_keys(f"{work}/{BAD_NAME}")
        words = refusal_words()
        h.check(f"{name}: the refusal dialog's title, words and button",
                words == [says["title"], says["refusal"], says["ok"]], words)
        dialog = [n for n in ax_nodes() if n[0] == "dialog"]
        h.check(f"{name}: the dialog is named by its title", [n for _, n, _ in dialog] == [says["title"]], dialog)
        h.check(f"{name}: the dialog's button", "button" in roles_named(says["ok"]), roles_named(says["ok"]))
        driver.find_element("id", "refusal-ok").click()
        driver.find_element("id", "picture-file").send_keys(f"{work}/{CUT_NAME}")
        words = refusal_words()
        h.check(f"{name}: a file cut short is refused in the desktop's words", words and words[1] == says["cut"], words)
        driver.find_element("id", "refusal-ok").click()

    # The page's own description, before any language is known, is the
    # program's English one.
    with open(f"{folder}/index.html", encoding="utf-8") as page:
        static = page.read()
    h.check("the page's description before the program is here is the program's English one",
            f'<meta name="description" content="{ENGLISH["summary"]}">' in static)

    # Visited again with the same languages, the page is in the language
    # chosen last time from the start, before the program is here to choose.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
                           "document.addEventListener('DOMContentLoaded', () => { window.parsedAs = ["
                           "document.documentElement.lang, document.querySelector('meta[name=description]').content];"
                           "});"})
    for name, languages, says in [("Taiwan", "zh-TW", TRADITIONAL), ("the mainland", "zh-CN", SIMPLIFIED)]:
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                               {"userAgent": user_agent, "acceptLanguage": languages})
        h.open_page(driver, server.url)
        h.check(f"{name} again: the page is ready", h.open_page(driver, server.url))
        parsed = driver.execute_script("return window.parsedAs")
        h.check(f"{name} again: the page's language and description as the page is read",
                parsed == [says["lang"], says["summary"]], parsed)
finally:
    driver.quit()
    server.stop()
sys.exit(1 if h.failures else 0)
