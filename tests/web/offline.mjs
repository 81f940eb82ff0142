// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page offline: after a first visit the server goes away and the network is cut; a
// reload still plays a whole game, to its results.
//   node offline.mjs SITE-FOLDER

import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { engine, newContext, waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");
const { release, kept, whenNeeded } = JSON.parse(readFileSync(join(site, "precache.json"), "utf8"));
// The first visit keeps what every player needs; a language's own faces come when it is used.
for (const url of ["fonts/NotoSansDevanagariUI-Regular.woff2", "fonts/NotoSansBengaliUI-Bold.woff2",
                   "fonts/NotoSansArabicUI-Regular.woff2", "fonts/IPAPGothic.woff2", "fonts/WenQuanYiMicroHei.woff2",
                   "fonts/FreeSans-Hebrew.woff2", "fonts/FreeSans.ttf"]) {
    if (kept.some((/** @type {{url: string}} */ e) => e.url === url) || !whenNeeded.some((/** @type {{url: string}} */ e) => e.url === url))
        throw new Error(`${url} is not kept when needed alone`);
}

await runBrowserTest(site, async ({ url, browser, server }) => {
    // A first visit in Hindi keeps its own faces, fetched before the worker came, and no
    // other language's.
    const hindi = await newContext(browser);
    const visitor = await hindi.newPage();
    await visitor.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", { get: () => ["hi-IN"] }));
    await visitor.goto(url);
    await waitFor("the page in Hindi", () => visitor.$("body[data-ready]"), 10);
    const keptFaces = () => visitor.evaluate(async (name) => (await caches.has(name))
        ? (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).filter((p) => /\/fonts\/Noto.*\.woff2$/.test(p))
        : [], `quorvel-${release}`);
    const faces = await waitFor("the Hindi faces to be kept", async () => {
        const found = await keptFaces();
        return found.some((path) => path.includes("Devanagari")) ? found : null;
    }, 15);
    if (faces.some((path) => !path.includes("Devanagari")))
        fail(`a first visit in Hindi kept other languages' faces: ${faces}`);
    await hindi.close();

    // Hebrew and Bengali are drawn in faces cut for them: their first visit does not fetch the
    // whole face kept for names in other scripts.
    for (const [language, own] of [["he-IL", "fonts/FreeSans-Hebrew.woff2"], ["bn-BD", "fonts/NotoSansBengaliUI-Regular.woff2"]]) {
        const context = await newContext(browser);
        const reader = await context.newPage();
        await reader.evaluateOnNewDocument((wanted) => Object.defineProperty(navigator, "languages", { get: () => [wanted] }), language);
        await reader.goto(url);
        await waitFor(`the page in ${language}`, () => reader.$("body[data-ready]"), 10);
        const fetched = await reader.evaluate(() => document.fonts.ready.then(() => performance.getEntriesByType("resource")
            .map((entry) => new URL(entry.name).pathname.replace(/^\//, ""))));
        if (!fetched.includes(own) || fetched.includes("fonts/FreeSans.ttf"))
            fail(`a first visit in ${language} fetched ${fetched.filter((path) => path.startsWith("fonts/")).join(", ")}`);
        await context.close();
    }

    const page = await browser.newPage();
    const player = new Player(page);
    await player.open(url);
    await waitFor("the service worker to hold the page", () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return navigator.serviceWorker.controller !== null;
    }), 10);
    await waitFor("every file of the site to be kept", () => page.evaluate(async (name, count) =>
        (await (await caches.open(name)).keys()).length >= count, `quorvel-${release}`, kept.length), 10);

    server.closeAllConnections();
    server.close();
    // Firefox's remote protocol cuts no network; there the server gone is the test.
    if (engine !== "firefox")
        await page.setOfflineMode(true);
    await page.reload();
    await waitFor("the page to be ready offline", () => page.$("body[data-ready]"), 10);
    await player.setUpByKeyboard("ann");
    await player.answer();
    await player.expectTitle("Quorvel - Question #2");
    await player.keys("Escape");
    await player.expectTitle("Quorvel - Results");
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
    console.log(`offline: ${kept.length} files kept, a game played after a reload`);
});
