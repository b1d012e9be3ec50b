'use strict';
// Keeps every file of the game, so that it plays with no network. Every
// answer from the network refreshes the kept copy, so one cache serves
// every build. The puzzle's picture is not among them: the page keeps the
// one its screen needs (page.js), in the same cache. Nor are the larger
// icons, which the page never shows: they would add a twentieth to a first
// visit, and the browser fetches the manifest's own when it installs the
// game, keeping a copy of its own.
const cacheName = 'pintu';
const files = ['./', 'index.html', 'pintu.wasm', 'manifest.webmanifest', 'icons/pintu-48.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The network first, so that a new build is seen at once; the kept copy
// when there is none.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request)
                        .then((response) => {
                          const copy = response.clone();
                          if (response.ok) caches.open(cacheName).then((cache) => cache.put(event.request, copy));
                          return response;
                        })
                        .catch(() => caches.match(event.request, {ignoreSearch: true})));
});
