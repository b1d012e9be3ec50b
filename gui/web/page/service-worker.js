'use strict';
// Keeps the game's own files, so that it plays with no network:
// - its page, the manifest and the page's icon;
// - the program of the kept page's build;
// - the puzzle's pictures, in WebP or as the gzipped file.
// The browser keeps the script it imports with the worker itself.
// The page itself keeps the program and the picture it downloaded
// (page.js).
//
// The larger icons are not kept. The page never shows them, they would add
// a twentieth to a first visit, and the browser keeps its own copy of the
// manifest's icons when it installs the game. Nothing else is answered or
// kept: another page in the same folder, or another site's app beside the
// game, is left to the browser.

importScripts('build-digest.js');

// The cache of this copy of the game alone, named by its folder as the
// page names it (page.js): two copies on one site keep their files apart,
// and no other cache is touched.
const scope = new URL('./', self.location);
const cacheName = `pintu ${scope.pathname}`;
// The cache every copy of an earlier build shared, by this name alone.
const sharedCacheName = 'pintu';
const page = scope.href;
const files = ['manifest.webmanifest', 'icons/pintu-48.png'];
const program = /^pintu\.wasm\?build=[0-9a-f]+$/;
// The names page.js gives the puzzle's pictures, and looks for when it
// falls back to one kept for another detail.
const puzzle = /^puzzle-\d\.(webp|bmp\.gz)$/;
// Where the page names the program of its build.
const programInPage = /href="(pintu\.wasm\?build=[0-9a-f]+)"/;

// What |url| is of the game's files, by its address inside the game's
// folder: 'page', 'program', 'file', or null for what is not the game's.
function kind(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const inside = url.pathname.slice(scope.pathname.length);
  if (inside === '' || inside === 'index.html') return 'page';
  if (program.test(inside + url.search)) return 'program';
  if (!url.search && (files.includes(inside) || puzzle.test(inside))) return 'file';
  return null;
}

// The page from the network, kept only with the program it names, so that
// the kept page never names a program that is not kept; then the programs
// of other builds go. Until both are here, the page kept before stays.
async function refreshPage(cache) {
  const response = await fetch(page, {cache: 'no-cache'});
  if (!response.ok) throw new Error(`${page}: ${response.status}`);
  const named = programInPage.exec(await response.clone().text());
  if (!named) throw new Error(`${page} names no program`);
  const programUrl = new URL(named[1], scope).href;
  if (!(await cache.match(programUrl))) await keepProgram(cache, programUrl);
  await cache.put(page, response);
  const requests = await cache.keys();
  await Promise.all(requests.filter((r) => kind(new URL(r.url)) === 'program' && r.url !== programUrl)
                        .map((r) => cache.delete(r)));
}

// The program at |address| from the network, kept, but only where its
// bytes are of the build its address names by their digest: a host part
// way through putting up a new build gives the old program under the new
// name, which, kept, the new page would run for good. The browser may keep
// that answer under the name too, so one that is not of its build is asked
// for once more from the host itself.
async function keepProgram(cache, address) {
  for (const mode of ['default', 'reload']) {
    const response = await fetch(address, {cache: mode});
    if (!response.ok) throw new Error(`${address}: ${response.status}`);
    if (!(await isOfItsBuild(response, address))) continue;
    await cache.put(address, response.clone());
    return response;
  }
  throw new Error(`${address}: another build's program`);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
                      .then((cache) => Promise.all([cache.addAll(files), refreshPage(cache)]))
                      .then(() => self.skipWaiting()));
});

// What an earlier build kept and this one does not goes: files of another
// name, and this copy's files in the shared cache, which goes once no copy
// has files there. Caches of other names are not the game's.
async function dropEarlierFiles() {
  const cache = await caches.open(cacheName);
  await Promise.all((await cache.keys()).filter((r) => !kind(new URL(r.url))).map((r) => cache.delete(r)));
  if (!(await caches.has(sharedCacheName))) return;
  // A copy in a folder inside this one is another copy: only the files of
  // this one's own names are its.
  const shared = await caches.open(sharedCacheName);
  await Promise.all((await shared.keys()).filter((r) => kind(new URL(r.url))).map((r) => shared.delete(r)));
  if (!(await shared.keys()).length) await caches.delete(sharedCacheName);
}

self.addEventListener('activate', (event) => {
  event.waitUntil(dropEarlierFiles().then(() => self.clients.claim()));
});

// From the network, kept for next time when it answers.
async function downloaded(request, key) {
  const response = await fetch(request);
  if (response.ok) {
    const cache = await caches.open(cacheName);
    await cache.put(key, response.clone());
  }
  return response;
}

// The kept copy at once, so that a slow or failing network never holds
// the game back; what is not kept yet comes from the network. The page,
// the manifest, the icon and the pictures are brought up to date behind,
// for the next visit; a program is of one build, and never changes.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const what = kind(url);
  if (!what || (what === 'page' && event.request.mode !== 'navigate')) return;
  const key = what === 'page' ? page : url.href;
  const kept = caches.match(key, {cacheName});
  if (what === 'program') {
    const answer = kept.then((response) => response || caches.open(cacheName).then((c) => keepProgram(c, key)));
    event.respondWith(answer);
    // A program that did not come, or not of its build, may mean that the
    // host has a newer page: the kept one is brought up to date, so that
    // trying again brings a page and its program.
    event.waitUntil(answer.catch(() => caches.open(cacheName).then(refreshPage)).catch(() => {}));
    return;
  }
  event.respondWith(kept.then((response) => response || downloaded(event.request, key)));
  event.waitUntil(kept.then((response) => {
    if (!response) return null;
    const refreshed =
        what === 'page' ? caches.open(cacheName).then(refreshPage) : downloaded(new Request(key), key);
    // Offline, nothing is brought up to date, and that is no fault.
    return refreshed.catch(() => {});
  }));
});
