// The page's service worker: keeps the page's files, so that once visited the page starts
// and runs without a network. The cache is named by the files' content, so a new build
// keeps its files anew and the old ones go.
'use strict';

const kCache = 'va_vazuv-@VV_PAGE_DIGEST@';
const kFiles = [@VV_PAGE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('va_vazuv-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept files first, whatever the address's query (dist1=..., size=...), else the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((kept) => kept || fetch(event.request)));
});
