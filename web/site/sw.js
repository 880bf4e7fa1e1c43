// The page's service worker: keeps the whole build in one cache so the game
// loads and plays without a network. The cache is named after the build
// (make web writes the name), so a new build installs beside the old one and
// takes over once it is complete; the old cache is then deleted.
const CACHE = 'stackshot-BUILD_ID';
const FILES = ['./', 'index.html', 'page.js', 'stackshot.js', 'stackshot.wasm', 'stackshot.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('stackshot-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The build's own files come from the cache (the page's test parameters do not
// make another page); anything else, such as analytics reports, goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
