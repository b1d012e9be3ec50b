'use strict';
// The page's glue: it shows the form's controls from its description
// before the program is here, makes or takes over the elements C++ asks
// for, hands the browser's events to C++ by control number, follows the
// screen's device pixels, and decodes the pictures a player hands the
// page. It knows nothing of the game; C++ calls it through Browser.js.

// Until the board is painted, the page says that the game is coming, in
// the form's place and face. A download that fails says so, with a way to
// try again. The page's few texts are marked N_() here. The build puts
// them in the page in every language the game speaks, from its
// catalogues, because the program that holds the catalogues may be what
// did not come.
const N_ = (text) => text;
const pageTexts = JSON.parse(document.getElementById('page-texts').textContent);
const waiting = document.getElementById('waiting');

// The program's rule for choosing a catalogue (gui/texts/Languages.cpp),
// for the page's texts before the program is here; the page's tests hold
// the two together. A language, script and region that read another's
// catalogue:
const readsAs = {zh_Hant: 'zh_TW', zh_Hans: 'zh_CN', zh_HK: 'zh_TW', zh_MO: 'zh_TW', zh_SG: 'zh_CN', zh: 'zh_CN',
                 yue_Hant: 'zh_TW', yue_Hans: 'zh_CN', yue: 'zh_TW'};
// and the languages of the Chinese family, which choose as Chinese does.
const chineseLanguages = ['cdo', 'cjy', 'cmn', 'cnp', 'cpx', 'csp', 'czh', 'czo', 'gan', 'hak', 'hsn', 'lzh', 'mnp',
                          'nan', 'wuu', 'yue'];

// "zh-hant-hk" -> the catalogue names to look for, closest first:
// "zh_Hant", "zh_HK", "zh"; a language of the Chinese family is looked
// for as Chinese too. Only ASCII letters change case, as in C++.
function languageCandidates(preference) {
  const lower = (s) => s.replace(/[A-Z]+/g, (c) => c.toLowerCase());
  const upper = (s) => s.replace(/[a-z]+/g, (c) => c.toUpperCase());
  const parts = preference.split(/[.@]/)[0].split(/[-_]/);
  let language = lower(parts[0]), script = '', region = '';
  parts.slice(1).forEach((part, i) => {
    if (i === 0 && /^[A-Za-z]{3}$/.test(part)) {
      language = lower(part);  // an extended language: "zh-yue" is "yue"
    } else if (/^[A-Za-z]{4}$/.test(part) && !script && !region) {
      script = upper(part[0]) + lower(part.slice(1));
    } else if (/^([A-Za-z]{2}|[0-9]{3})$/.test(part) && !region) {
      region = upper(part);
    }
  });
  const names = (name) => [...(script ? [`${name}_${script}`] : []), ...(region ? [`${name}_${region}`] : []), name];
  return [...names(language), ...(chineseLanguages.includes(language) ? names('zh') : [])];
}

// The catalogue the program chooses for the browser's languages |tags|,
// best first, among |ours|: '' for English, and for none of ours.
function chosenLanguage(tags, ours) {
  for (const tag of tags) {
    if (tag === 'C' || tag === 'POSIX') return '';
    for (const name of languageCandidates(tag)) {
      if (name === 'en') return '';
      if (ours.includes(name)) return name;
      if (Object.prototype.hasOwnProperty.call(readsAs, name) && ours.includes(readsAs[name])) return readsAs[name];
    }
  }
  return '';
}

// The catalogue of the page's texts for the browser's languages: its name,
// '' for English. The program chooses again, by the same rule, once it is
// here.
function pageLanguage() {
  const tags = navigator.languages?.length ? navigator.languages : [navigator.language || ''];
  return chosenLanguage(tags, Object.keys(pageTexts));
}

// That catalogue's texts, null for English.
function pageCatalogue() {
  return pageTexts[pageLanguage()] ?? null;
}

function pageText(text) {
  return pageCatalogue()?.[text] ?? text;
}

// The form's place, in its face and size, with the sign where the board
// will be; the form's controls are shown there too (pintuPage).
function showWaiting() {
  const form = document.getElementById('form');
  Object.assign(form.style, {width: `${form.dataset.width}px`, height: `${form.dataset.height}px`});
  // The page says which language its texts are in, as the program will:
  // "zh_TW" is the tag "zh-TW".
  document.documentElement.lang = pageLanguage().replace('_', '-') || 'en';
  document.getElementById('waiting-text').textContent = pageText(N_('The game is on its way…'));
  document.getElementById('try-again').textContent = pageText(N_('Try again'));
}

// Once: the first failure is the one to tell; a reload tries every
// download again.
let failureShown = false;
function showFailure(error) {
  console.error('pintu:', error);
  if (failureShown) return;
  failureShown = true;
  waiting.hidden = false;
  waiting.setAttribute('role', 'alert');
  waiting.classList.add('failed');
  document.getElementById('waiting-text').textContent =
      pageText(N_('The game could not be downloaded. Check the connection, then try again.'));
  const again = document.getElementById('try-again');
  again.hidden = false;
  again.addEventListener('click', () => location.reload());
  again.focus();
}

showWaiting();

// The board's first paint waits on two downloads: the program, compiled
// as its bytes arrive on the browser's own threads, and the puzzle's
// picture for the board's detail, or, where that cannot be downloaded,
// one kept from an earlier visit. The HTML's preload has asked for the
// program already; this is the same request. The program's address is
// its preload's, which names its build: the program's glue is in the page
// itself, after this file, and must never meet another build's program
// from a cache.
const programUrl = document.getElementById('program').href;
const firstProgramResponse = fetched(programUrl);
// The answer of this build (checkedBuild): the first, or the one asked
// for again when the first is another build's.
const programResponse = checkedBuild(firstProgramResponse);
// The picture is asked for once the form is on the screen, as the
// browser records its first paint of text. The program fills the
// connection until then, so that the two end no later, and the form's
// first paint, its largest, waits on neither. A browser that records no
// paint asks after the form's second frame; a page opened behind another
// tab draws no frame until it is shown, and asks at once.
const formShown = new Promise((resolve) => {
  // However the browser records it, the picture waits a second at most.
  setTimeout(resolve, 1000);
  if (document.visibilityState === 'hidden') return resolve();
  if (!window.PerformanceObserver?.supportedEntryTypes?.includes('paint'))
    return requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve)));
  new PerformanceObserver((list, observer) => {
    if (!list.getEntriesByName('first-contentful-paint').length) return;
    observer.disconnect();
    resolve();
  }).observe({type: 'paint', buffered: true});
});
const program = compiledProgram();
// Whatever instantiates it, a program that cannot come is told.
program.catch(showFailure);
const cacheName = keptFilesName(location.href);
const puzzleDetails = [1, 2, 3];
// The board's detail, known once the early form is laid out (boardRatio),
// which is before the picture is asked for.
let boardDetail = 0;
// The puzzle in the browser's own compressed form, WebP: at detail 1
// without loss, the desktop's very pixels; finer, as near as the eye
// sees. A browser that cannot decode it is given the picture's file
// itself, gzipped, as the program reads it. The service worker keeps
// both names (service-worker.js).
const puzzleFiles = (detail) => [`puzzle-${detail}.webp`, `puzzle-${detail}.bmp.gz`];
// The detail of the picture the page has, which is the board's unless it
// could not be downloaded and another was kept.
let puzzleDetail = 0;
// What the program reads when it first asks for the puzzle (assets/Embedded.cpp):
// the pixels the browser decoded, or the file; dropped once it has its own copy.
let puzzlePixels = null;
let puzzleBytes = null;
let puzzleKept = null;  // the name and answer whose bytes the page keeps for offline play
const puzzleArrived = formShown
    .then(() => {
      boardDetail = Math.min(Math.max(...puzzleDetails), detailRule().pintu_detail_for_ratio(boardRatio()));
      return puzzleAt(boardDetail, fetched);
    })
    .catch((error) => keptPuzzle().then((kept) => {
      if (!kept) throw error;
      return kept;
    }))
    .then((puzzle) => {
      puzzleDetail = puzzle.detail;
      puzzlePixels = puzzle.pixels ?? null;
      puzzleBytes = puzzle.bytes ?? null;
      puzzleKept = [puzzle.name, puzzle.response];
    });
let boardPainted;
const painted = new Promise((resolve) => boardPainted = resolve);

// The device pixels to each of the board's logical ones, known before the
// program lays the form out: the board's canvas as the early form lays it
// out (page.css), which on a phone is shrunk to the screen less its
// margins and the controls below it, so that a small screen is not sent a
// finer picture than it shows. The board is the canvas that takes the
// keyboard; a form without one is given the picture for its own side.
function boardRatio() {
  const form = document.getElementById('form');
  const side = Number(form.dataset.boardSide);
  const board = form.querySelector('canvas[data-takes-keys]');
  const shown = board ? Math.min(side, board.getBoundingClientRect().width) : side;
  return window.devicePixelRatio * shown / side;
}

// The pixels of a picture the browser decodes, as they are stored: no
// colour conversion, no premultiplying, so that a picture without loss
// gives its own bytes back. Fails where the browser cannot decode it.
async function decodedPixels(response) {
  const picture = await createImageBitmap(await response.blob(), {colorSpaceConversion: 'none',
                                                                   premultiplyAlpha: 'none'});
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const context = canvas.getContext('2d', {colorSpace: 'srgb', willReadFrequently: true});
  context.drawImage(picture, 0, 0);
  picture.close();
  return {side: canvas.width, data: context.getImageData(0, 0, canvas.width, canvas.height).data};
}

// The program's rule for a screen's detail, from the module the page
// carries (gui/web/DetailRule.cpp): the page needs it for the picture it
// fetches before the program is here. The module is a few hundred bytes,
// compiled at once.
function detailRule() {
  const hex = document.getElementById('detail-rule').textContent;
  const bytes = Uint8Array.from(hex.match(/../g), (pair) => parseInt(pair, 16));
  try {
    return new WebAssembly.Instance(new WebAssembly.Module(bytes)).exports;
  } catch (error) {
    // A browser without WebAssembly, or one that compiles none at once (an
    // older one, or a policy that refuses it), still shows the form: the
    // page asks for the finest picture, which the program scales down,
    // and the program says whether it can come at all.
    console.warn('pintu: the detail rule did not compile, so the finest picture is asked for:', error);
    return {pintu_detail_for_ratio: () => Math.max(...puzzleDetails)};
  }
}

// The name of the cache that keeps the game's files for the copy of the
// game at |address|. It is named after the copy's folder, so two copies on
// one site, and anything else there, keep their files apart. The service
// worker names it by the same rule.
function keptFilesName(address) {
  return `pintu ${new URL('./', address).pathname}`;
}

// The puzzle's picture at |detail| from |source|, which answers a file's
// name or fails: the WebP where the browser decodes it, else the gzipped
// file. Its name and answer come with it, for the page to keep.
async function puzzleAt(detail, source) {
  let failure = null;
  for (const name of puzzleFiles(detail)) {
    try {
      const response = await source(name);
      if (name.endsWith('.webp')) return {detail, name, response, pixels: await decodedPixels(response.clone())};
      const unpacked = response.clone().body.pipeThrough(new DecompressionStream('gzip'));
      return {detail, name, response, bytes: new Uint8Array(await new Response(unpacked).arrayBuffer())};
    } catch (error) {
      failure ??= error;
    }
  }
  throw failure;
}

// Offline, a visit at another ratio finds only the picture an earlier one
// kept, in either form: the nearest finer one, which loses nothing the
// board shows, else the finest coarser one. The program scales it to the
// board's detail.
async function keptPuzzle() {
  if (!('caches' in window)) return null;
  const cache = await caches.open(cacheName);
  const kept = async (name) => (await cache.match(name)) ?? Promise.reject(new Error(`${name}: not kept`));
  const finer = puzzleDetails.filter((detail) => detail > boardDetail);
  const coarser = puzzleDetails.filter((detail) => detail < boardDetail).reverse();
  for (const detail of [...finer, ...coarser]) {
    try {
      return await puzzleAt(detail, kept);
    } catch {
      // Neither form kept at this detail, or none the browser decodes.
    }
  }
  return null;
}

// A download whose answer is kept whole for the offline copy: its readers
// read clones.
function fetched(url, options) {
  return fetch(url, options).then((response) => {
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    return response;
  });
}

// A server that gives the program another type than application/wasm
// cannot have it compiled as it arrives: then it is compiled once it is
// all here.
function compileProgram(response) {
  if (!window.WebAssembly) return Promise.reject(new Error('this browser runs no WebAssembly'));
  const whole = () => response.then((r) => r.clone().arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
  if (!WebAssembly.compileStreaming) return whole();
  return WebAssembly.compileStreaming(response.then((r) => r.clone())).catch(whole);
}

// The program compiled as its first answer arrives, unless that answer is
// another build's: then the one asked for again is compiled.
function compiledProgram() {
  const first = compileProgram(firstProgramResponse);
  first.catch(() => {});  // a failure of the first is told only where it is the one of this build
  return Promise.all([firstProgramResponse, programResponse]).then(
      ([firstResponse, response]) => (response === firstResponse ? first : compileProgram(Promise.resolve(response))));
}

// The program's address names its build by the digest of its bytes. A
// host that puts up a new build between the page and the program gives
// the new program under the old name, which must not run with this page's
// glue. The browser may keep that answer under the name too, so it is
// asked for once more from the host itself; if that one is another
// build's as well, the page says the game did not come, and trying again
// brings the new page. A page served without a secure connection has no
// digests, and keeps nothing either: it takes the program on its name.
async function checkedBuild(first) {
  const ofItsBuild = async (response) => !crypto.subtle || isOfItsBuild(response, programUrl);
  const response = await first;
  if (await ofItsBuild(response)) return response;
  const again = await fetched(programUrl, {cache: 'reload'});
  if (await ofItsBuild(again)) return again;
  throw new Error(`${programUrl}: another build's program`);
}

// What keeps the game playable offline waits until the board is painted,
// so that none of it competes with the first paint. The page keeps what it
// downloaded itself, in the service worker's cache: the program of this
// build, and the picture it played with. The service worker that keeps
// the rest starts after it, and drops the programs of other builds when it
// keeps a page of its own build.
function keepDownloads(cache) {
  return Promise.all([
    puzzleArrived.then(() => cache.put(...puzzleKept)),
    programResponse.then((response) => cache.put(programUrl, response)),
  ]);
}

painted.then(() => new Promise((resolve) => setTimeout(resolve)))
    .then(() => 'caches' in window && caches.open(cacheName).then(keepDownloads))
    .catch((error) => console.error('pintu:', error))
    .finally(() => {
      // Offline the worker's file cannot be fetched to look for a newer
      // one: the one registered before goes on keeping the game.
      if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').catch(() => {});
    });

var Module = {
  // The program's error stream says what it also shows the player (a
  // picture it refused): a warning in the console, whatever emscripten's
  // own choice, as the page has not failed.
  printErr: (text) => console.warn(text),
  // The program, compiled already or soon; emscripten's glue instantiates
  // it with the imports it makes.
  instantiateWasm: (imports, received) => {
    program.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => received(instance))
        .catch(showFailure);
    return {};
  },
  // The program starts when the picture is here; without it, the page
  // says that the game did not come.
  preRun: [() => {
    Module.addRunDependency('puzzle');
    puzzleArrived.then(() => Module.removeRunDependency('puzzle'), showFailure);
  }],
};

const pintuPage = (() => {
  const form = document.getElementById('form');
  const beside = document.getElementById('beside');
  const fileInput = document.getElementById('picture-file');
  const refusal = document.getElementById('refusal');
  const notice = document.getElementById('notice');
  const elements = new Map();  // control number -> element
  const deviceBoxes = new Map();  // canvas -> its device pixels as the browser measured them, and at what ratio
  const fitted = new Map();  // canvas -> its device pixels, where the page's layout chose them
  const focusRings = new Map();  // canvas that takes the keyboard -> the mark shown around it while it has it
  let formWidth = 0;
  let controlsBottom = 0;  // where the lowest control ends, in the form's CSS pixels
  let ratioTold = 0;
  let takesFiles = false;
  let takesFilesSoon = false;  // the form takes files, as its description says, once the program is here
  let focusBeforeRefusal = null;
  let programHere = false;  // the program has taken the form over (endForm)

  // Where the page remembers its language, for its own folder's copy.
  const languageKey = cacheName + ' language';
  // The modifier keys, a bit each, as gui/web/Keys.h reads them.
  const keysOf = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
  // The bit of each button (by its number) among those held.
  const buttonBits = [1, 4, 2, 8, 16, 32];
  // Our key codes for the keys the board reads.
  const arrowCodes = {ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28};
  // Why a picture could not be read, as gui/web/Events.cpp numbers it.
  const EMPTY_FILE = 0, NOT_A_PICTURE = 1, NO_MEMORY = 2;

  // Best first; a browser that gives no list gives its one language.
  function preferredLanguages() {
    return navigator.languages?.length ? [...navigator.languages] : [navigator.language || ''];
  }

  // The language the program chose for the browser's languages, and what
  // the game is in it, for search; remembered for the next visit.
  function useLanguage(tag, summary) {
    showLanguage(tag, summary);
    try {
      localStorage.setItem(languageKey, JSON.stringify({languages: preferredLanguages(), tag, summary}));
    } catch {
      // A browser that keeps nothing for the page chooses afresh each time.
    }
  }

  function showLanguage(tag, summary) {
    document.documentElement.lang = tag;
    document.querySelector('meta[name=description]').content = summary;
  }

  // The program chooses the language once it is here. Until then the page
  // is in the language the program chose last time for the same browser
  // languages. So a screen reader and the browser's fonts follow it from
  // the start.
  function useLanguageChosenBefore() {
    try {
      const chosen = JSON.parse(localStorage.getItem(languageKey));
      if (chosen && chosen.languages.join('\n') === preferredLanguages().join('\n'))
        showLanguage(chosen.tag, chosen.summary);
    } catch {
      // Nothing chosen before, or nothing kept: the page's own English.
    }
  }

  function deviceRatio() {
    return window.devicePixelRatio;
  }

  // Where the form's description puts a control: page.css places it there
  // on a screen that has room for the form.
  function place(element, left, top, width, height, visible) {
    for (const [name, value] of [['--left', left], ['--top', top], ['--width', width], ['--height', height]])
      element.style.setProperty(name, value + 'px');
    element.dataset.width = width;
    if (!visible) element.style.display = 'none';
    else controlsBottom = Math.max(controlsBottom, top + height);
  }

  // The device pixels a canvas covers: as the browser measured them where
  // it can, else its CSS size at the ratio, rounded by the program as it
  // rounds a picture's. A measure taken before the ratio changed is not
  // one: the change is told before the browser measures again, and a
  // browser may not measure again at all.
  function deviceSize(canvas) {
    if (fitted.has(canvas)) return fitted.get(canvas);
    const box = deviceBoxes.get(canvas);
    const [width, height] = box && box.ratio === window.devicePixelRatio ? box.size : [0, 0];
    const ratio = deviceRatio();
    return [Module._pintu_web_device_pixels(canvas.offsetWidth, ratio, width),
            Module._pintu_web_device_pixels(canvas.offsetHeight, ratio, height)];
  }

  // A canvas the page's layout sized shows its control's picture at the
  // device pixels it has per pixel of the control, which the control's
  // width gives.
  function sizeCanvas(id, canvas) {
    if (canvas.style.display === 'none') return;
    const [width, height] = deviceSize(canvas);
    if (canvas.width === width && canvas.height === height && canvas.dataset.sized) return;
    canvas.width = width;
    canvas.height = height;
    canvas.dataset.sized = '1';
    const ratio = fitted.has(canvas) ? width / Number(canvas.dataset.width) : deviceRatio();
    Module._pintu_web_device_size(id, width, height, ratio);
  }

  // The first place at or after |at| CSS pixels that is a whole device
  // pixel. With |cssToo|, it is a whole CSS pixel that is also a whole
  // device pixel, where one lies within eight; the ratios of zooms and
  // screens are eighths and tenths. Failing that, it is the first whole CSS
  // pixel.
  //
  // A browser that scales a page laid out at another ratio (its emulation
  // of a screen in tests) snaps to CSS pixels before it scales.
  function wholePixel(at, ratio, cssToo) {
    if (!cssToo) return wholeUp(at * ratio) / ratio;
    const first = wholeUp(at);
    for (let x = first; x < first + 8; ++x)
      if (wholeUp(x * ratio) === wholeDown(x * ratio)) return x;
    return first;
  }

  // |x| rounded up or down to a whole number, where one within a thousandth
  // counts as |x| itself: a browser's sizes and places, multiplied by a
  // ratio, miss the whole number they stand for by a rounding step.
  function wholeUp(x) {
    return Math.ceil(x - 1e-3);
  }
  function wholeDown(x) {
    return Math.floor(x + 1e-3);
  }

  // Moves |element| right and down by as little as puts its box's corner
  // on a whole pixel (wholePixel): a canvas there shows its pixels one to
  // one, not resampled across two.
  function nudge(element, cssToo) {
    element.style.removeProperty('--nudge-x');
    element.style.removeProperty('--nudge-y');
    const ratio = window.devicePixelRatio;
    const box = element.getBoundingClientRect();
    const x = box.left + window.scrollX, y = box.top + window.scrollY;
    element.style.setProperty('--nudge-x', wholePixel(x, ratio, cssToo) - x + 'px');
    element.style.setProperty('--nudge-y', wholePixel(y, ratio, cssToo) - y + 'px');
  }

  // A screen narrower than the form or lower than its controls has the
  // phone's layout (page.css), which gives each canvas a size in CSS
  // pixels. The canvas takes the whole device pixels inside that size, and
  // starts on a whole one. Elsewhere the form stands as described, on whole
  // device pixels too.
  function layOut() {
    const root = document.documentElement;
    const phone = root.clientWidth < formWidth || window.innerHeight < controlsBottom;
    root.classList.toggle('phone', phone);
    const canvases = [...form.querySelectorAll('canvas')].filter((e) => e.style.display !== 'none');
    fitted.clear();
    for (const canvas of canvases)
      for (const name of ['--fitted-width', '--fitted-height', '--nudge-x', '--nudge-y'])
        canvas.style.removeProperty(name);
    form.style.removeProperty('--nudge-x');
    form.style.removeProperty('--nudge-y');
    if (!phone) {
      nudge(form, true);
      return;
    }
    const ratio = window.devicePixelRatio;
    for (const canvas of canvases) {
      const box = canvas.getBoundingClientRect();
      const size = [wholeDown(box.width * ratio), wholeDown(box.height * ratio)];
      fitted.set(canvas, size);
      canvas.style.setProperty('--fitted-width', size[0] / ratio + 'px');
      canvas.style.setProperty('--fitted-height', size[1] / ratio + 'px');
    }
    for (const canvas of canvases) nudge(canvas, false);
  }

  // The mark around a canvas that has the keyboard (page.css) stands where
  // the canvas stands, as large: it takes the place the page gave it.
  function placeFocusRings() {
    for (const [canvas, ring] of focusRings)
      for (const name of ['--left', '--top', '--width', '--height', '--fitted-width', '--fitted-height', '--nudge-x',
                          '--nudge-y'])
        ring.style.setProperty(name, canvas.style.getPropertyValue(name));
  }

  // The screen's device pixels, after a zoom, a move to another screen or
  // another size of window: the layout for it, the form's detail, then
  // each canvas's store.
  function follow() {
    layOut();
    placeFocusRings();
    const ratio = deviceRatio();
    if (ratio !== ratioTold) {
      ratioTold = ratio;
      Module._pintu_web_ratio(ratio);
    }
    for (const [id, element] of elements) if (element instanceof HTMLCanvasElement) sizeCanvas(id, element);
  }

  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      follow();
      watchRatio();
    }, {once: true});
  }

  const resizes = new ResizeObserver((entries) => {
    for (const entry of entries)
      if (entry.devicePixelContentBoxSize)
        deviceBoxes.set(entry.target, {
          size: [entry.devicePixelContentBoxSize[0].inlineSize, entry.devicePixelContentBoxSize[0].blockSize],
          ratio: window.devicePixelRatio,
        });
    follow();
  });

  // The element the page showed for the control |name| before the program
  // was here (showEarlyForm), enabled, for the program to take over in
  // place; else a new one.
  function elementFor(name, tag) {
    const shown = document.getElementById(name);
    if (shown?.parentElement === form && shown.localName === tag) {
      shown.removeAttribute('disabled');
      return shown;
    }
    const element = document.createElement(tag);
    element.id = name;
    return element;
  }

  function addCanvas(id, name, left, top, width, height, visible, takesKeys, label) {
    const canvas = elementFor(name, 'canvas');
    canvas.width = canvas.height = 0;
    place(canvas, left, top, width, height, visible);
    canvas.setAttribute('role', 'img');
    if (label) canvas.setAttribute('aria-label', label);
    if (takesKeys) {
      canvas.tabIndex = 0;
      canvas.dataset.takesKeys = '';
      canvas.addEventListener('keydown', (e) => {
        const code = arrowCodes[e.key];
        if (code && Module._pintu_web_key(id, code, keysOf(e))) e.preventDefault();
      });
    }
    // Any button, a pen or a finger: a press on the device pixel under it.
    const press = (e) => {
      if (takesKeys) canvas.focus();
      const box = canvas.getBoundingClientRect();
      const x = Math.floor((e.clientX - box.left) * canvas.width / box.width);
      const y = Math.floor((e.clientY - box.top) * canvas.height / box.height);
      if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
      Module._pintu_web_press(id, e.button, e.buttons, keysOf(e), x, y);
    };
    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      // One finger plays: another one down beside it, as a pinch begins, is
      // no press of its own.
      if (e.isPrimary) press(e);
    });
    // A button pressed while another is held comes as a move that names
    // it, with its bit among those held: a press, as on the desktop.
    canvas.addEventListener('pointermove', (e) => {
      if (e.button >= 0 && e.buttons & buttonBits[e.button]) press(e);
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    if (takesKeys) {
      // Before the canvas, so that the canvas is drawn over it; only
      // something to see, so a screen reader is not told of it.
      const ring = document.createElement('div');
      ring.className = 'focus-ring';
      ring.setAttribute('aria-hidden', 'true');
      canvas.addEventListener('focus', () => ring.classList.add('shown'));
      canvas.addEventListener('blur', () => ring.classList.remove('shown'));
      form.append(ring);
      focusRings.set(canvas, ring);
    }
    form.append(canvas);
    elements.set(id, canvas);
    try {
      resizes.observe(canvas, {box: 'device-pixel-content-box'});
    } catch {
      resizes.observe(canvas);
    }
  }

  function addSelect(id, name, left, top, width, height, visible, items, itemIndex, label) {
    const select = elementFor(name, 'select');
    select.replaceChildren();
    for (const item of items) select.add(new Option(item));
    select.selectedIndex = itemIndex;
    if (label) select.setAttribute('aria-label', label);
    place(select, left, top, width, height, visible);
    select.addEventListener('change', () => Module._pintu_web_pick(id, select.selectedIndex));
    form.append(select);
    elements.set(id, select);
  }

  function addButton(id, name, left, top, width, height, visible, caption) {
    const button = elementFor(name, 'button');
    button.type = 'button';
    button.textContent = caption;
    place(button, left, top, width, height, visible);
    button.addEventListener('click', () => Module._pintu_web_click(id));
    form.append(button);
    elements.set(id, button);
  }

  // The page takes the form's face and text, the control beside the form
  // its font too.
  function beginForm(title, width, height, background, text, font) {
    document.title = title;
    formWidth = width;
    Object.assign(form.style, {width: width + 'px', height: height + 'px', background, color: text, font});
    Object.assign(document.body.style, {background, color: text});
    beside.style.font = font;
  }

  function endForm(files, accept, openLabel) {
    programHere = true;
    takesFiles = files;
    if (accept) fileInput.accept = accept;
    const open = document.getElementById('open-picture');
    open.textContent = openLabel;
    open.disabled = false;
    beside.hidden = !takesFiles;
    takesFilesSoon = false;
    window.removeEventListener('resize', layOut);
    window.addEventListener('resize', follow);
    watchRatio();
    follow();
    // The board is drawn: for tests to wait on. It is painted once the
    // frame that shows it is done: for benchmarks to time.
    document.documentElement.dataset.ready = '1';
    waiting.hidden = true;
    requestAnimationFrame(() => setTimeout(() => {
      performance.mark('pintu-board-painted');
      boardPainted();
    }));
  }

  // The puzzle's picture at |detail|, as its file's bytes or as decoded
  // pixels, when that is the one the page has.
  function fetchedPuzzle(detail) {
    return detail === puzzleDetail ? puzzleBytes : null;
  }

  function fetchedPuzzlePixels(detail) {
    return detail === puzzleDetail ? puzzlePixels : null;
  }

  // The program has its own copy now.
  function puzzleTaken() {
    puzzleBytes = puzzlePixels = null;
  }

  function resizeControl(id, width, height) {
    const element = elements.get(id);
    if (!element) return;
    element.style.setProperty('--width', width + 'px');
    element.style.setProperty('--height', height + 'px');
    element.dataset.width = width;
    if (!(element instanceof HTMLCanvasElement)) return;
    layOut();
    placeFocusRings();
    sizeCanvas(id, element);
  }

  function putPixels(id, pixels, x, y) {
    elements.get(id)?.getContext('2d').putImageData(pixels, x, y);
  }

  function clearPixels(id, x, y, width, height) {
    elements.get(id)?.getContext('2d').clearRect(x, y, width, height);
  }

  // What assistive technology reads for a control, and says as news.
  function describe(id, description, news) {
    const element = elements.get(id);
    if (!element) return;
    let said = document.getElementById(element.id + '-description');
    if (!said) {
      said = document.createElement('span');
      said.id = element.id + '-description';
      said.hidden = true;
      document.body.append(said);
      element.setAttribute('aria-describedby', said.id);
    }
    said.textContent = description;
    if (news) notice.textContent = description;
  }

  function focus(id) {
    elements.get(id)?.focus();
  }

  function chooseFiles() {
    fileInput.value = '';
    fileInput.click();
  }

  function showError(title, message, close) {
    document.getElementById('refusal-title').textContent = title;
    document.getElementById('refusal-message').textContent = message;
    document.getElementById('refusal-ok').textContent = close;
    if (refusal.open) return;
    focusBeforeRefusal = document.activeElement;
    refusal.showModal();
  }

  refusal.addEventListener('close', () => {
    if (focusBeforeRefusal && focusBeforeRefusal !== document.body) focusBeforeRefusal.focus();
    focusBeforeRefusal = null;
  });

  // Whether C++ refuses the bytes of |file| before the browser decodes
  // them (a file cut short, which the browser would take as far as it goes,
  // blank beyond), in which case it has said so. A file the page cannot
  // read, or copy into the program, is left to the browser's decoder.
  async function refusedOnItsBytes(file, name) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      return false;
    }
    const at = Module._malloc(bytes.length);
    if (!at) return false;
    try {
      Module.HEAPU8.set(bytes, at);
      return !!Module.ccall('pintu_web_refused_on_its_bytes', 'number', ['string', 'number', 'number'],
                            [name, at, bytes.length]);
    } finally {
      Module._free(at);
    }
  }

  // A picture handed to the page: decoded by the browser, upright and in
  // sRGB, its centre square cut at the side C++ asks for, laid on white.
  // Its bytes are checked before it is decoded, and the limits on its size.
  async function openPicture(file) {
    const name = file.name;  // C++ names one that has none
    const refuse = (why) => Module.ccall('pintu_web_picture_refused', null, ['string', 'number'], [name, why]);
    if (file.size === 0) return refuse(EMPTY_FILE);
    if (await refusedOnItsBytes(file, name)) return;
    const url = URL.createObjectURL(file);
    try {
      const picture = new Image();
      picture.src = url;
      try {
        await new Promise((loaded, failed) => {
          picture.onload = loaded;
          picture.onerror = failed;
        });
      } catch {
        return refuse(NOT_A_PICTURE);
      }
      const width = picture.naturalWidth, height = picture.naturalHeight;
      if (Module.ccall('pintu_web_refused_before_decoding', 'number', ['string', 'number', 'number'],
                       [name, width, height]))
        return;
      try {
        await picture.decode();
      } catch {
        return refuse(NOT_A_PICTURE);
      }
      const cut = Module._malloc(12);
      Module._pintu_web_centre_square(width, height, cut);
      const [left, top, side] = new Int32Array(Module.HEAPU8.buffer, cut, 3);
      Module._free(cut);
      const target = Module._pintu_web_picture_side();
      let pixels;
      try {
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = target;
        const context = canvas.getContext('2d', {colorSpace: 'srgb', willReadFrequently: true});
        context.fillStyle = 'white';
        context.fillRect(0, 0, target, target);
        context.imageSmoothingQuality = 'high';
        context.drawImage(picture, left, top, side, side, 0, 0, target, target);
        pixels = context.getImageData(0, 0, target, target, {colorSpace: 'srgb'}).data;
      } catch {
        return refuse(NO_MEMORY);
      }
      const at = Module._malloc(pixels.length);
      if (!at) return refuse(NO_MEMORY);
      Module.HEAPU8.set(pixels, at);
      Module.ccall('pintu_web_picture_handed', null, ['string', 'number', 'number'], [name, at, target]);
      Module._free(at);
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  fileInput.addEventListener('change', () => {
    if (fileInput.files.length) openPicture(fileInput.files[0]);
  });
  document.getElementById('open-picture').addEventListener('click', chooseFiles);
  // A picture dropped before the program is here is ignored, rather than
  // opened by the browser in the game's place, which would leave the game.
  document.addEventListener('dragover', (e) => {
    if (takesFiles || takesFilesSoon) e.preventDefault();
  });
  document.addEventListener('drop', (e) => {
    if (takesFilesSoon && !takesFiles) e.preventDefault();
    if (!takesFiles) return;
    e.preventDefault();
    if (e.dataTransfer.files.length) openPicture(e.dataTransfer.files[0]);
  });
  document.addEventListener('paste', (e) => {
    const file = takesFiles && [...e.clipboardData.files].find((f) => f.type.startsWith('image/'));
    if (!file) return;
    e.preventDefault();
    openPicture(file);
  });
  // A letter, wherever the keyboard is, and the keys held with it: the
  // program decides whether that is one of the form's shortcuts. Until the
  // program is here, Ctrl with a letter of a shortcut that opens a picture
  // (the build reads them from the window's source) does nothing rather
  // than what the browser does for it: its file dialog would open a chosen
  // picture in the game's place. That holds whatever other keys are held
  // too: the program may leave some of those to the browser, but holding
  // back a little more for the moment it takes to arrive is safe.
  const pictureShortCuts = JSON.parse(document.getElementById('page-form').textContent).pictureShortCuts;
  document.addEventListener('keydown', (e) => {
    if (e.key.length !== 1) return;
    const letter = e.key.toUpperCase();
    if (!programHere) {
      if (e.ctrlKey && pictureShortCuts.includes(letter)) e.preventDefault();
      return;
    }
    if (Module._pintu_web_short_cut(letter.charCodeAt(0), keysOf(e))) e.preventDefault();
  });

  // The form's controls as its description places them, shown before the
  // program is here (the build puts the description in the page): in the
  // layout they will have, in the player's language, with the sign where
  // the board will be. The list and the buttons are disabled until the
  // program takes them over (elementFor), so that nothing pressed before
  // it is here is lost or half done; the board is a canvas that takes no
  // press yet.
  function showEarlyForm() {
    const description = JSON.parse(document.getElementById('page-form').textContent);
    const tags = {TImage: 'canvas', TComboBox: 'select', TButton: 'button'};
    formWidth = Number(form.dataset.width);
    for (const control of description.controls) {
      const tag = tags[control.kind];
      if (!tag) continue;
      const element = document.createElement(tag);
      element.id = control.name;
      place(element, control.left, control.top, control.width, control.height, control.visible);
      // The name the program gives the control, which the build takes
      // from the program's source and puts among the page's own texts.
      if (control.label) element.setAttribute('aria-label', pageText(control.label));
      if (tag === 'canvas') {
        element.width = element.height = 0;
        element.setAttribute('role', 'img');
        if (control.takesKeys) {
          element.dataset.takesKeys = '';
          place(waiting, control.left, control.top, control.width, control.height, true);
        }
      } else {
        element.disabled = true;
      }
      if (tag === 'select') {
        for (const item of control.items ?? []) element.add(new Option(item));
        element.selectedIndex = control.itemIndex ?? 0;
      }
      if (tag === 'button') {
        element.type = 'button';
        element.textContent = control.caption ?? '';
      }
      form.append(element);
    }
    const open = document.getElementById('open-picture');
    open.textContent = pageText(N_('Open a picture…'));
    open.disabled = true;
    beside.hidden = !description.takesFiles;
    takesFilesSoon = description.takesFiles;
    window.addEventListener('resize', layOut);
    layOut();
  }

  useLanguageChosenBefore();
  showEarlyForm();

  return {preferredLanguages, useLanguage, deviceRatio, beginForm, addCanvas, addSelect, addButton, endForm,
          fetchedPuzzle, fetchedPuzzlePixels, puzzleTaken, resizeControl, putPixels, clearPixels, describe, focus,
          chooseFiles, showError};
})();
