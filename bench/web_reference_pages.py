"""The pages bench/web_speed.py times beside the game's, each a step closer
to it, so that the differences show where the game's time goes:

  - the puzzle's picture as a plain <img>, which the target is set against;
  - the program downloaded and compiled and the picture inflated, with
    nothing run;
  - all that, and then what the game's page shows, copied from it, with
    the picture on the board: everything the game shows, without running
    the program.

Each ends as the game's page does: once the frame after its last work is
done, with the mark MARK. A page that fails says so in the console."""
import json

IMG_PAGE = "bench-img.html"
COMPILED_PAGE = "bench-compiled.html"
COPY_PAGE = "bench-copy.html"
MARK = "shown"
MAKE_MARK = f"requestAnimationFrame(() => setTimeout(() => performance.mark('{MARK}')))"

# What the game's page built, once its board is painted: its style, the
# form with its controls, the control beside it, and the lists' choices,
# which its markup does not hold.
LAYOUT_SCRIPT = """
return {
  css: document.querySelector('style').textContent,
  fit: document.getElementById('fit').outerHTML,
  beside: document.getElementById('beside').outerHTML,
  selected: [...document.querySelectorAll('#form select')].map((s) => s.selectedIndex),
};"""

# The program and the picture, downloaded as the game's page downloads them
# (less the copies it keeps for playing offline).
DOWNLOADS = """
const inflated = (url) => fetch(url).then((r) => {
  if (!r.ok) throw new Error(`${url}: ${r.status}`);
  return new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
});
const downloaded = Promise.all([WebAssembly.compileStreaming(fetch('pintu.wasm')), inflated('puzzle-1.bmp.gz')]);
const failed = (error) => console.error('pintu bench:', error);
"""

# The game's page as it was, and the picture on its board: the file's rows
# are 24 bits a pixel, bottom first, each padded to 4 bytes.
SHOW = """
const show = (markup, board, file) => {
  document.getElementById('fit').outerHTML = markup.fit;
  document.getElementById('beside').outerHTML = markup.beside;
  document.querySelectorAll('#form select').forEach((s, i) => s.selectedIndex = markup.selected[i]);
  const header = new DataView(file);
  const width = header.getInt32(18, true), height = header.getInt32(22, true);
  const rows = new Uint8Array(file, header.getUint32(10, true));
  const stride = Math.ceil(width * 3 / 4) * 4;
  const pixels = new ImageData(width, height), to = pixels.data;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 4, from = (height - 1 - y) * stride + x * 3;
      to[at] = rows[from + 2];
      to[at + 1] = rows[from + 1];
      to[at + 2] = rows[from];
      to[at + 3] = 255;
    }
  document.getElementById(board).getContext('2d').putImageData(pixels, 0, 0);
};
"""


def _element(tag, text, refused):
    # An element's text ends at the first end tag of its kind, wherever it
    # is, and a script's may hide in a comment.
    if any(words in text.lower() for words in refused):
        raise ValueError(f"a <{tag}> that holds one of {refused}")
    return f"<{tag}>{text}</{tag}>"


def _script(text):
    return _element("script", text, ("</script", "<!--"))


def _style(text):
    return _element("style", text, ("</style",))


def _json(value):
    # In a script, as text that can neither end it nor hide it.
    return json.dumps(value).replace("<", "\\u003c")


def pages(layout, board):
    """{file name: (what it shows, its HTML)}, for the game's |layout|, as
    LAYOUT_SCRIPT returned it, and the id of its |board| canvas."""
    markup = {key: layout[key] for key in ("fit", "beside", "selected")}
    copied = (f"const markup = {_json(markup)};\n" + DOWNLOADS + SHOW +
              f"downloaded.then(([, file]) => {{\n  show(markup, {_json(board)}, file);\n  {MAKE_MARK};\n}})"
              ".catch(failed);")
    bodies = {
        IMG_PAGE: ("the picture as a plain <img>",
                   f"<img src='bench-picture.bmp' onload=\"{MAKE_MARK}\""
                   " onerror=\"console.error('pintu bench: no picture')\">"),
        COMPILED_PAGE: ("the program downloaded and compiled, the picture inflated, nothing run",
                        _script(DOWNLOADS + f"downloaded.then(() => {MAKE_MARK}).catch(failed);")),
        COPY_PAGE: ("that, and what the game shows, copied, without running the program",
                    _style(layout["css"]) + "<div id='fit'></div><p id='beside'></p>" + _script(copied)),
    }
    return {name: (what, "<!DOCTYPE html><meta charset='utf-8'>" + body) for name, (what, body) in bodies.items()}
