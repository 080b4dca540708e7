// The service worker of the hosted page: it keeps a copy of the build's files, so that the
// page opens without the network after its first visit. web/generate_hosted.py writes the
// build's version (the program's and a hash of the files) and the files in. A new build
// installs beside the one in use and waits until the page's "Обновить" lets it take over.
"use strict";

const cacheName = "strela-{{version}}";
const files = {{files}};

self.addEventListener("install", (event) => {
    // Past the browser's own cache: a new build keeps the new files.
    event.waitUntil(caches.open(cacheName).then((cache) =>
        cache.addAll(files.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith("strela-") && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's own files come from the copy, whatever follows "?" (?mark=), and so does the
// page for the folder's own address, which not every static host serves; anything else
// comes from the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    const folder = event.request.mode === "navigate" &&
        new URL(event.request.url).pathname.endsWith("/");
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(folder ? files[0] : event.request, { ignoreSearch: true }))
        .then((kept) => kept || fetch(event.request)));
});

self.addEventListener("message", (event) => {
    if (event.data === "skipWaiting")
        self.skipWaiting();
});
