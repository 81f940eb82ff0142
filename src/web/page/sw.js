// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page offline: every file of the site is kept at the first visit (precache.json, which
// the build writes, lists them). The network comes first, so a new version shows as soon as
// it is served; without a network the kept files answer.

const sw = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const CACHE = "quorvel";

sw.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        const files = await (await fetch("precache.json", { cache: "no-store" })).json();
        await cache.addAll(files);
        await sw.skipWaiting();
    })());
});

sw.addEventListener("activate", (event) => {
    event.waitUntil(sw.clients.claim());
});

sw.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== sw.location.origin)
        return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        try {
            const response = await fetch(request);
            if (response.ok)
                await cache.put(request, response.clone());
            return response;
        } catch (error) {
            const kept = await cache.match(request, { ignoreSearch: true });
            if (kept)
                return kept;
            throw error;
        }
    })());
});
