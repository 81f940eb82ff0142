// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start-up and size: from the request of the page to its first contentful paint
// and to its title screen drawn (its largest content painted in its fonts), against a
// minimal page with one label in the same faces, alternated, each in a fresh browser
// context; the median of RUNS runs each, in Chromium or in Firefox (QUORVEL_BROWSER). Then
// the bytes a first visit keeps in each language, the size of the WebAssembly module (gzip)
// and of the whole site.
//   node bench/web/startup.mjs [RUNS]     (after scripts/test or cmake --build --preset web)
//   QUORVEL_BROWSER=firefox node bench/web/startup.mjs [RUNS]

import { cpSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { engine, launchBrowser, newContext, serve, temporaryFolder } from "../../tests/web/harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(here, "../../build/web/site");
const runs = Number(process.argv[2] ?? 7);
const folder = temporaryFolder();
cpSync(site, folder, { recursive: true });
for (const file of ["minimal.html", "minimal.css"])
    cpSync(join(here, file), join(folder, file));
const { server, url } = await serve(folder);
const browser = await launchBrowser();

/**
 * Milliseconds from the request of the page to its first contentful paint and to its
 * largest content painted in its own fonts (the browser's largest-contentful-paint, which
 * waits for the web fonts), read in the page, so that the driver's own delays do not count.
 * A fresh context has an empty cache and no service worker.
 * @param {string} address
 * @returns {Promise<[number, number]>}
 */
async function timesToPaint(address) {
    const context = await newContext(browser);
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForSelector("body[data-ready]");
    const times = await page.evaluate(() => document.fonts.ready.then(() => Promise.all(
        ["paint", "largest-contentful-paint"].map((type) => new Promise((done) => {
            new PerformanceObserver((list) => {
                const entries = list.getEntries().filter((entry) => type !== "paint" || entry.name === "first-contentful-paint");
                if (entries.length)
                    done(entries[entries.length - 1].startTime);
            }).observe({ type, buffered: true });
        })))));
    await context.close();
    return /** @type {[number, number]} */ (times.map((time) => Math.round(/** @type {number} */ (time))));
}

/**
 * The bytes a first visit in a language keeps: what every player's first visit keeps, and
 * the files kept only once needed that the page in that language fetched (its faces).
 * @param {string} language
 */
async function firstVisitBytes(language) {
    const context = await newContext(browser);
    const page = await context.newPage();
    await page.evaluateOnNewDocument((wanted) => Object.defineProperty(navigator, "languages", { get: () => [wanted] }),
                                     language.replace("_", "-"));
    await page.goto(url);
    await page.waitForSelector("body[data-ready]");
    const fetched = await page.evaluate(() => document.fonts.ready.then(() => performance.getEntriesByType("resource")
        .map((entry) => new URL(entry.name).pathname.replace(/^\//, ""))));
    await context.close();
    return precache.kept.reduce((sum, /** @type {{size: number}} */ e) => sum + e.size, 0)
        + precache.whenNeeded.filter((/** @type {{url: string}} */ e) => fetched.includes(e.url))
            .reduce((sum, /** @type {{size: number}} */ e) => sum + e.size, 0);
}

const median = (/** @type {number[]} */ values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const precache = JSON.parse(readFileSync(join(site, "precache.json"), "utf8"));
const game = [];
const minimal = [];
for (let i = 0; i < runs; ++i) {
    game.push(await timesToPaint(url));
    minimal.push(await timesToPaint(`${url}minimal.html`));
}
const languages = ["en", ...JSON.parse(readFileSync(join(site, "translations/languages.json"), "utf8"))];
const kept = [];
for (const language of languages)
    kept.push(`${language} ${((await firstVisitBytes(language)) / 1024).toFixed(0)}`);
await browser.close();
server.close();

/** @param {string} path @returns {number} */
const sizeOf = (path) => statSync(path).isDirectory()
    ? readdirSync(path).reduce((sum, name) => sum + sizeOf(join(path, name)), 0) : statSync(path).size;
const wasm = gzipSync(readFileSync(join(site, "quorvel.wasm")), { level: 9 }).length;
const fonts = sizeOf(join(site, "fonts"));
const paints = (/** @type {number[][]} */ runs, /** @type {number} */ which) => runs.map((times) => times[which]);
console.log(`in ${engine}, median of ${runs} runs each:`);
for (const [which, name, target] of /** @type {Array<[number, string, string]>} */ ([[0, "first contentful paint", "1.2"], [1, "title screen drawn in its fonts", "1.5"]])) {
    const [a, b] = [median(paints(game, which)), median(paints(minimal, which))];
    console.log(`${name}: the page ${a} ms (runs: ${paints(game, which).join(" ")}), the minimal page ${b} ms `
                + `(runs: ${paints(minimal, which).join(" ")}); ratio ${(a / b).toFixed(2)} (target at most ${target})`);
}
console.log(`a first visit keeps, KiB: ${kept.join(", ")}`);
console.log(`WebAssembly module: ${(wasm / 1024).toFixed(1)} KiB gzip (target under 150 KB)`);
console.log(`whole site: ${(sizeOf(site) / 1024).toFixed(0)} KiB, of which fonts ${(fonts / 1024).toFixed(0)} KiB`);
