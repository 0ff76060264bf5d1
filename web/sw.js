// The service worker: keeps every file of this version of the app, so that it starts without a network
// after the first visit. scripts/build-web writes the version and the list of files.
const Versione = 'numerario-@VERSIONE@';
const File = ["@FILE@"];

self.addEventListener('install', (evento) => {
    evento.waitUntil(caches.open(Versione).then((c) => c.addAll(File)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
    evento.waitUntil(caches.keys()
        .then((nomi) => Promise.all(nomi.filter((n) => n !== Versione).map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

// The app's own files from the cache; anything else (an address the user gave) from the network.
self.addEventListener('fetch', (evento) => {
    const url = new URL(evento.request.url);
    if (evento.request.method !== 'GET' || url.origin !== self.location.origin) {
        return;
    }
    evento.respondWith(caches.open(Versione).then((c) => c.match(evento.request, { ignoreSearch: true })
        .then((r) => r || fetch(evento.request))));
});
