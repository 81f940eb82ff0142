// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page offline, one release at a time. A release's files are kept together in a cache
// of their own, named after the release (the build writes its name here and lists its files
// in precache.json, with their sizes): the page and its scripts always come from one release.
// The kept files answer first, so a server that is slow or never answers does not hold the
// game up; the browser looks for a new release in the background as the page is visited,
// and a new one, once all its files are kept, takes over at the next visit, not during one.
// Only a response that is what the release's list says (the site's own, whole, of its size)
// is kept: a captive portal's page is never stored as the game.

const sw = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const RELEASE = "@RELEASE@";
const CACHE = `quorvel-${RELEASE}`;
const LIST = "precache.json";

/** @typedef {{url: string, size: number}} Entry */
/** @typedef {{release: string, kept: Entry[], whenNeeded: Entry[]}} Release */

/**
 * The response, fetched past the browser's own cache, if it is the entry whole; else null.
 * @param {string} url @param {number} size
 */
async function fetchWhole(url, size) {
    const response = await fetch(url, { cache: "no-store" });
    if (!response.ok || response.type !== "basic")
        return null;
    const body = await response.arrayBuffer();
    if (body.byteLength !== size)
        return null;
    return new Response(body, { status: 200, headers: response.headers });
}

sw.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const listed = await fetch(LIST, { cache: "no-store" });
        /** @type {Release} */
        const release = await listed.clone().json();
        // A list of another release: the site changed while this worker came; the next one
        // will keep that one.
        if (release.release !== RELEASE)
            throw new Error(`the site's release is ${release.release}, not ${RELEASE}`);
        const cache = await caches.open(CACHE);
        for (const { url, size } of release.kept) {
            const whole = await fetchWhole(url, size);
            if (!whole)
                throw new Error(`${url} is not the release's`);
            await cache.put(url, whole);
        }
        await cache.put(LIST, listed);
    })());
});

sw.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name !== CACHE && name.startsWith("quorvel"))
                await caches.delete(name);
        }
        await sw.clients.claim();
    })());
});

/** @param {Request} request */
async function answer(request) {
    const cache = await caches.open(CACHE);
    const scope = new URL(sw.registration.scope);
    const url = new URL(request.url);
    // The page at any query, or none, is the release's page.
    const key = request.mode === "navigate" || url.pathname === scope.pathname ? "./" : url.pathname.slice(scope.pathname.length);
    const kept = await cache.match(key, { ignoreSearch: true });
    if (kept)
        return kept;
    const list = await cache.match(LIST);
    /** @type {Release|null} */
    const release = list ? await list.json() : null;
    const entry = release?.whenNeeded.find((each) => each.url === key);
    if (!entry)
        return fetch(request);
    // A file kept once it is first needed (a large face): kept only whole.
    const whole = await fetchWhole(key, entry.size);
    if (!whole)
        return fetch(request);
    await cache.put(key, whole.clone());
    return whole;
}

sw.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== sw.location.origin)
        return;
    event.respondWith(answer(request));
});
