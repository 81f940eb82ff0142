// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a long insertion into the page's entry costs (a paste, an on-screen keyboard's whole
// word): from the insertion to the next frame, for 1,000, 10,000 and 100,000 characters of
// plain text in several scripts, with vowel signs, and of text whose characters join
// (conjuncts, emoji with skin tones: the game types each of those), on the name screen; and
// how much the screen reader's live region holds afterwards. In Chromium or in
// Firefox (QUORVEL_BROWSER).
//   node bench/web/insertion.mjs     (after scripts/test or cmake --build --preset web)

import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { engine, insertText, launchBrowser, serve } from "../../tests/web/harness.mjs";
import { Player } from "../../tests/web/player.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(here, "../../build/web/site");
const { server, url } = await serve(site);
const browser = await launchBrowser();

const texts = {
    "Latin": "Ann Lee ",
    "Arabic": "\u0634\u0645\u0633 ",
    "Chinese": "\u4f60\u597d",
    "Devanagari with vowel signs": "\u0938\u0940\u0924\u093e \u0930\u093e\u092e ",
    "Devanagari with conjuncts": "\u0928\u092e\u0938\u094d\u0924\u0947 ",
    "emoji with skin tones": "\ud83d\udc4d\ud83c\udffd ",
};

console.log(`in ${engine}: milliseconds from the insertion to the next frame, on the name screen`);
for (const [script, unit] of Object.entries(texts)) {
    const row = [];
    for (const length of [1000, 10000, 100000]) {
        const page = await browser.newPage();
        const player = new Player(page);
        await player.open(url);
        await player.keys("Enter");
        await player.expectTitle("Quorvel - Your Name");
        const text = [...unit].join("").repeat(Math.ceil(length / unit.length)).slice(0, length);
        const start = performance.now();
        await insertText(page, text);
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(undefined))));
        const took = performance.now() - start;
        const live = await page.$eval("#announcements", (region) => [region.childElementCount, (region.textContent ?? "").length]);
        row.push(`${length}: ${took.toFixed(0)} ms (live region ${live[0]} announcement, ${live[1]} characters)`);
        await page.close();
    }
    console.log(`${script}: ${row.join("; ")}`);
}
await browser.close();
server.close();
