// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page where the browser cannot run the game: with scripts turned off it says what to do
// in every language of the game at once (it cannot tell the browser's); without
// WebAssembly, its error box says the same in the browser's language.
//   node without_scripts.mjs SITE-FOLDER

import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { engine, newContext, runBrowserTest, waitFor, fail } from "./harness.mjs";

const site = resolve(process.argv[2] ?? "");
const english = "Quorvel needs JavaScript and WebAssembly: turn JavaScript on, or open the game in another browser.";
const spoken = JSON.parse(readFileSync(join(site, "translations/languages.json"), "utf8"));
/** @param {string} language */
const inLanguage = (language) => JSON.parse(readFileSync(join(site, `translations/${language}.json`), "utf8"))
    .find((/** @type {string[]} */ row) => row[1] === english)?.[3];

await runBrowserTest(site, async ({ url, browser }) => {
    // Scripts off: Chromium's protocol turns them off for a page; Firefox's remote protocol
    // cannot.
    if (engine === "chromium") {
        const page = await browser.newPage();
        await page.setJavaScriptEnabled(false);
        await page.goto(url);
        const shown = await page.$eval("body", (body) => body.innerText);
        const missing = ["en", ...spoken].filter((language) => {
            const text = language === "en" ? english : inLanguage(language);
            return !text || !shown.includes(text);
        });
        if (missing.length)
            fail(`with scripts off the page does not say what to do in ${missing.join(", ")}: ${shown}`);
        console.log(`scripts off: the page says what to do in ${spoken.length + 1} languages`);
        await page.close();
    }
    for (const [languages, language] of [[["en-US"], "en"], [["de-DE"], "de"]]) {
        const context = await newContext(browser);
        const page = await context.newPage();
        await page.evaluateOnNewDocument((list) => {
            Object.defineProperty(navigator, "languages", { get: () => list });
            // @ts-ignore a browser without WebAssembly
            delete globalThis.WebAssembly;
        }, languages);
        await page.goto(url);
        const wanted = language === "en" ? english : inLanguage(language);
        const said = await waitFor("the error box", () => page.$eval("#box", (box) => (/** @type {HTMLDialogElement} */ (box).open
            ? box.querySelector("p")?.textContent : null)), 10);
        if (!wanted || said !== wanted)
            fail(`${languages}: without WebAssembly the page says '${said}', not '${wanted}'`);
        console.log(`${language} without WebAssembly: ${said}`);
        await context.close();
    }
});
