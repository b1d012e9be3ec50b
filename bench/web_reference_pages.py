"""The pages bench/web_speed.py times beside the game's, each a step closer
to it, so that the differences show where the game's time goes:

  - the puzzle's picture as a plain <img>, which the target is set against;
  - the program downloaded and compiled and the picture inflated, with
    nothing run;
  - all that, and then what the game's page shows, copied from it, with
    the picture on the board: everything the game shows, without running
    the program.

Each ends as the game's page does: once the frame after its last work is
done, with the mark 'shown'. A page that fails says so in the console."""
import json

IMG = "bench-img.html"
SHOWN = "bench-shown.html"
MARK_SHOWN = "requestAnimationFrame(() => setTimeout(() => performance.mark('shown')))"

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
const show = (layout, board, file) => {
  document.getElementById('fit').outerHTML = layout.fit;
  document.getElementById('beside').outerHTML = layout.beside;
  document.querySelectorAll('#form select').forEach((s, i) => s.selectedIndex = layout.selected[i]);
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


def _script(text):
    assert "</script" not in text.lower() and "<!--" not in text
    return "<script>" + text + "</script>"


def _json(value):
    # In a script, as text that can neither end it nor hide it.
    return json.dumps(value).replace("<", "\\u003c")


def pages(layout, board):
    """{file name: (what it shows, its HTML)}, for the game's |layout|, as
    LAYOUT_SCRIPT returned it, and the id of its |board| canvas."""
    bodies = {
        IMG: ("the picture as a plain <img>",
              f"<img src='bench-picture.bmp' onload=\"{MARK_SHOWN}\" onerror=\"console.error('pintu bench: no picture')\">"),
        "bench-compiled.html": ("the program downloaded and compiled, the picture inflated, nothing run",
                                _script(DOWNLOADS + f"downloaded.then(() => {MARK_SHOWN}).catch(failed);")),
        SHOWN: ("that, and what the game shows, copied, without running the program",
                             "<style>" + layout["css"] + "</style><div id='fit'></div><p id='beside'></p>" +
                             _script(f"const layout = {_json(layout)};\n" + DOWNLOADS + SHOW +
                                     f"downloaded.then(([, file]) => {{\n  show(layout, {_json(board)}, file);\n"
                                     f"  {MARK_SHOWN};\n}}).catch(failed);")),
    }
    return {name: (what, "<!DOCTYPE html><meta charset='utf-8'>" + body) for name, (what, body) in bodies.items()}
