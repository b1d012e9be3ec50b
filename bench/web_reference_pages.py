"""The pages bench/web_speed.py times beside the game's, each a step closer
to it, so that the differences show where the game's time goes:

  - the puzzle's picture as a plain <img>, which the target is set against;
  - the program downloaded and compiled and the picture inflated, as the
    game's page does, with nothing run;
  - all that, and then the game's form, its controls and the picture on
    the board, made by a short script from what the game's page built:
    everything the game shows, without running the program.

Each ends as the game's page does: once the frame after its last work is
done, with the mark 'shown'. A page that fails says so in the console."""
import json
import os

SHOWN = "requestAnimationFrame(() => setTimeout(() => performance.mark('shown')))"

# What the game's page built, at ratio 1: the boxes' and the form's styles,
# the lists' items, the buttons' captions, the canvases' sizes.
LAYOUT_SCRIPT = """
const form = document.getElementById('form');
return {
  fit: document.getElementById('fit').style.cssText,
  form: form.style.cssText,
  beside: document.getElementById('beside').hidden ? null : document.getElementById('open-picture').textContent,
  controls: [...form.children].map((e) => ({
    tag: e.localName, id: e.id, style: e.style.cssText,
    items: e instanceof HTMLSelectElement ? [...e.options].map((o) => o.text) : [],
    caption: e instanceof HTMLButtonElement ? e.textContent : '',
    size: e instanceof HTMLCanvasElement ? [e.width, e.height] : [],
  })),
};"""

# The program and the picture, downloaded as the game's page.js does.
DOWNLOADS = """
const inflated = (url) => fetch(url).then((r) => {
  if (!r.ok) throw new Error(`${url}: ${r.status}`);
  return new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
});
const compiled = WebAssembly.compileStreaming(fetch('pintu.wasm'))
    .catch(() => fetch('pintu.wasm').then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
const downloaded = Promise.all([compiled, inflated('puzzle-1.bmp.gz')]);
const failed = (error) => console.error('pintu bench:', error);
"""

# The form as the game's page built it, and the picture on its board: the
# file's rows are 24 bits a pixel, bottom first, each padded to 4 bytes.
SHOWN_BY_SCRIPT = """
const show = (file) => {
  document.getElementById('fit').style.cssText = layout.fit;
  const form = document.getElementById('form');
  form.style.cssText = layout.form;
  for (const control of layout.controls) {
    const element = document.createElement(control.tag);
    element.id = control.id;
    element.style.cssText = control.style;
    for (const item of control.items) element.add(new Option(item));
    if (control.caption) element.textContent = control.caption;
    if (control.size.length) [element.width, element.height] = control.size;
    form.append(element);
  }
  if (layout.beside !== null) {
    document.getElementById('open-picture').textContent = layout.beside;
    document.getElementById('beside').hidden = false;
  }
  const rows = new Uint8Array(file, new DataView(file).getUint32(10, true));
  const stride = Math.ceil(picture.width * 3 / 4) * 4;
  const pixels = new ImageData(picture.width, picture.height), to = pixels.data;
  for (let y = 0; y < picture.height; ++y)
    for (let x = 0; x < picture.width; ++x) {
      const at = (y * picture.width + x) * 4, from = (picture.height - 1 - y) * stride + x * 3;
      to[at] = rows[from + 2];
      to[at + 1] = rows[from + 1];
      to[at + 2] = rows[from];
      to[at + 3] = 255;
    }
  document.getElementById(board).getContext('2d').putImageData(pixels, 0, 0);
};
"""


def _script(text):
    # A script's text ends at the first "</" of an end tag.
    return "<script>" + text.replace("</", "<\\/") + "</script>"


def pages(layout, board, picture_size, page_css):
    """{file name: (what it shows, its HTML)}, for the game's |layout| (as
    LAYOUT_SCRIPT returned it), the id of its |board| canvas, the picture's
    (width, height) and the game's style sheet."""
    width, height = picture_size
    data = (f"const layout = {json.dumps(layout)};\nconst board = {json.dumps(board)};\n"
            f"const picture = {{width: {width}, height: {height}}};\n")
    # The game's page: its style and the elements around the form.
    skeleton = (f"<style>{page_css}</style><div id='fit'><div id='form'></div></div>"
                "<p id='beside' hidden><button type='button' id='open-picture'></button></p>")
    found = {
        "bench-img.html": ("the picture as a plain <img>",
                           f"<img src='bench-picture.bmp' onload=\"{SHOWN}\" onerror=\"console.error('pintu bench: no picture')\">"),
        "bench-floor.html": ("the program downloaded and compiled, the picture inflated, nothing run",
                             _script(DOWNLOADS + f"downloaded.then(() => {SHOWN}).catch(failed);")),
        "bench-shown.html": ("that, and what the game shows made by a script, without running the program",
                             skeleton + _script(data + DOWNLOADS + SHOWN_BY_SCRIPT +
                                                f"downloaded.then(([, file]) => {{ show(file); {SHOWN}; }}).catch(failed);")),
    }
    return {name: (what, "<!DOCTYPE html><meta charset='utf-8'>" + body) for name, (what, body) in found.items()}


def page_css(source_dir):
    with open(os.path.join(source_dir, "gui", "web", "page", "page.css"), encoding="utf-8") as f:
        return f.read()
