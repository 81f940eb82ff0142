// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start-up and size: from the request of the page to its title screen drawn
// (its largest content painted in its fonts), against a minimal page with one label in the
// same faces,
// in headless Chromium with an empty cache each time; the median of RUNS runs each. Then
// the sizes of the WebAssembly module (gzip) and of the whole site.
//   node bench/web/startup.mjs [RUNS]     (after scripts/test or cmake --build --preset web)

import { cpSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { browser, newContext, serve, temporaryFolder } from "../../tests/web/harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(here, "../../build/web/site");
const runs = Number(process.argv[2] ?? 7);
const folder = temporaryFolder();
cpSync(site, folder, { recursive: true });
for (const file of ["minimal.html", "minimal.css"])
    cpSync(join(here, file), join(folder, file));
const { server, url } = await serve(folder);
const chromium = await browser();

/**
 * Milliseconds from the request of the page to its largest content painted in its own
 * fonts (the browser's largest-contentful-paint, which waits for the web fonts), read in
 * the page, so that the driver's own delays do not count.
 * @param {string} address
 */
async function timeToDrawn(address) {
    const context = await newContext(chromium);
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    await page.goto(address);
    await page.waitForSelector("body[data-ready]");
    const drawn = await page.evaluate(() => document.fonts.ready.then(() => new Promise((done) => {
        new PerformanceObserver((list) => {
            const entries = list.getEntries();
            done(entries[entries.length - 1].startTime);
        }).observe({ type: "largest-contentful-paint", buffered: true });
    })));
    await context.close();
    return Math.round(/** @type {number} */ (drawn));
}

const median = (/** @type {number[]} */ values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const game = [];
const minimal = [];
for (let i = 0; i < runs; ++i) {
    game.push(await timeToDrawn(url));
    minimal.push(await timeToDrawn(`${url}minimal.html`));
}
await chromium.close();
server.close();

/** @param {string} path @returns {number} */
const sizeOf = (path) => statSync(path).isDirectory()
    ? readdirSync(path).reduce((sum, name) => sum + sizeOf(join(path, name)), 0) : statSync(path).size;
const wasm = gzipSync(readFileSync(join(site, "quorvel.wasm")), { level: 9 }).length;
const fonts = sizeOf(join(site, "fonts"));
console.log(`title screen drawn: ${median(game)} ms (runs: ${game.join(" ")})`);
console.log(`minimal page drawn: ${median(minimal)} ms (runs: ${minimal.join(" ")})`);
console.log(`ratio: ${(median(game) / median(minimal)).toFixed(2)} (target at most 1.5)`);
console.log(`WebAssembly module: ${(wasm / 1024).toFixed(1)} KiB gzip (target under 150 KB)`);
console.log(`whole site: ${(sizeOf(site) / 1024).toFixed(0)} KiB, of which fonts ${(fonts / 1024).toFixed(0)} KiB`);
