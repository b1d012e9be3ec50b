'use strict';
// Keeps every file of the game, so that it plays with no network. Every
// answer from the network refreshes the kept copy, so one cache serves
// every build. The program and the puzzle's picture are not among them:
// the page keeps what it downloaded itself (page.js), in the same cache,
// the program of its own build and the one picture its screen needs. Nor
// are the larger icons, which the page never shows: they would add a
// twentieth to a first visit, and the browser fetches the manifest's own
// when it installs the game, keeping a copy of its own.
const cacheName = 'pintu';
const files = ['./', 'manifest.webmanifest', 'icons/pintu-48.png'];
// What the page keeps itself, by the end of its path.
const keptByThePage = /\/(pintu\.wasm|puzzle-\d\.(webp|bmp\.gz))$/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

// Other caches, and files an earlier worker kept that this one does not,
// go.
self.addEventListener('activate', (event) => {
  const wanted = new Set(files.map((file) => new URL(file, self.location).href));
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n))))
                      .then(() => caches.open(cacheName))
                      .then((cache) => cache.keys().then((requests) => Promise.all(
                          requests.filter((r) => !wanted.has(r.url) && !keptByThePage.test(new URL(r.url).pathname))
                              .map((r) => cache.delete(r)))))
                      .then(() => self.clients.claim()));
});

// The network first, so that a new build is seen at once; the kept copy
// when there is none. The page is kept as one, under whatever address it
// was opened, so that offline it is the last one seen, whose program of
// its own build the page kept; nothing else is taken for what was asked.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const key = event.request.mode === 'navigate' ? new URL('./', self.location).href : event.request;
  event.respondWith(fetch(event.request)
                        .then((response) => {
                          const copy = response.clone();
                          if (response.ok) caches.open(cacheName).then((cache) => cache.put(key, copy));
                          return response;
                        })
                        .catch(() => caches.match(key)));
});
