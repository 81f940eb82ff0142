// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title screen drawn with the page, before the game's scripts have run: in the
// browser's language, each control where, as and in what words the game's own window puts
// it, taking no input; then the game takes it over keeping every element on screen (drawn
// again, the browser would count a second first paint) and the window takes input.
//   node first_frame.mjs SITE-FOLDER

import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { engine, fail, newContext, runBrowserTest, waitFor } from "./harness.mjs";

const site = resolve(process.argv[2] ?? "");
const spoken = JSON.parse(readFileSync(join(site, "translations/languages.json"), "utf8"));

/**
 * What the window shows: each shown control's name, box, text and font, and the caption.
 * @param {import("puppeteer-core").Page} page
 * @param {boolean} mark whether to mark each element, to find the same element again
 */
function windowShown(page, mark) {
    return page.evaluate((mark) => {
        const root = /** @type {HTMLElement} */ (document.getElementById("window"));
        const origin = root.getBoundingClientRect();
        const controls = [...root.querySelectorAll("[data-control]")]
            .filter((element) => /** @type {HTMLElement} */ (element).offsetParent !== null)
            .map((element) => {
                const box = element.getBoundingClientRect();
                if (mark)
                    /** @type {any} */ (element).drawnAs = /** @type {HTMLElement} */ (element).dataset.control;
                return {
                    name: /** @type {HTMLElement} */ (element).dataset.control,
                    box: [box.left - origin.left, box.top - origin.top, box.width, box.height].map(Math.round).join(","),
                    // The clock shows the time once the game runs.
                    text: [...element.childNodes].filter((node) => !(node instanceof HTMLElement && node.className === "clock"))
                        .map((node) => node.textContent).join(""),
                    font: getComputedStyle(element).font,
                };
            });
        return { caption: document.title, dir: root.dir, inert: root.inert, controls };
    }, mark);
}

/**
 * The faces an element's text is drawn in, as the browser reports them.
 * @param {import("puppeteer-core").Page} page @param {string} selector
 * @returns {Promise<string[]>}
 */
async function facesOf(page, selector) {
    // Firefox's remote protocol cannot name the faces of one element; there the faces are
    // those whose files the page has fetched (named as the face without blanks, then its
    // style), which a
    // browser fetches only once text on screen needs them.
    if (engine === "firefox")
        return page.evaluate(async () => {
            await document.fonts.ready;
            return performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname)
                .filter((path) => path.includes("/fonts/"))
                .map((path) => `${path.replace(/^.*\/|(-[A-Za-z]+)?\.[a-z0-9]+$/g, "")} (the page's)`);
        });
    const session = await page.createCDPSession();
    await session.send("DOM.enable");
    await session.send("CSS.enable");
    const { root } = await session.send("DOM.getDocument");
    const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    const { fonts } = await session.send("CSS.getPlatformFontsForNode", { nodeId });
    await session.detach();
    return fonts.map((font) => `${font.familyName}${font.isCustomFont ? " (the page's)" : " (the computer's)"}`);
}

await runBrowserTest(site, async ({ url, browser }) => {
    for (const language of ["en", ...spoken]) {
        // A context of its own: the service worker a page leaves would serve the scripts.
        const context = await newContext(browser);
        const page = await context.newPage();
        await page.evaluateOnNewDocument((wanted) => {
            Object.defineProperty(navigator, "languages", { get: () => [wanted] });
        }, language.replace("_", "-"));
        // The game's scripts wait until the title screen drawn with the page is read.
        await page.setRequestInterception(true);
        /** @type {import("puppeteer-core").HTTPRequest[]} */
        const held = [];
        page.on("request", (request) => {
            if (request.url().endsWith("/main.js"))
                held.push(request);
            else
                // Firefox reports requests it does not hold too (the service worker's).
                request.continue().catch(() => {});
        });
        await page.goto(url, { waitUntil: "domcontentloaded" });
        await page.evaluate(() => document.fonts.ready);
        const drawn = await windowShown(page, true);
        if (!drawn.inert)
            fail(`${language}: the title screen drawn with the page takes input before the game runs`);
        if (drawn.controls.length < 5)
            fail(`${language}: the page shows ${drawn.controls.length} controls before the game runs`);
        await waitFor("the game's script to be asked for", () => held.length > 0, 10);
        for (const request of held)
            await request.continue();
        await page.waitForSelector("body[data-ready]", { timeout: 10000 });

        const built = await windowShown(page, false);
        if (built.inert)
            fail(`${language}: the window takes no input once the game runs`);
        const expected = JSON.stringify({ ...built, inert: true });
        if (JSON.stringify(drawn) !== expected)
            fail(`${language}: drawn with the page ${JSON.stringify(drawn)}\nbuilt by the game ${expected}`);
        const redrawn = await page.evaluate(() => [...document.querySelectorAll("#window [data-control]")]
            .filter((element) => /** @type {HTMLElement} */ (element).offsetParent !== null
                                 && /** @type {any} */ (element).drawnAs === undefined)
            .map((element) => /** @type {HTMLElement} */ (element).dataset.control));
        if (redrawn.length)
            fail(`${language}: the game drew again ${redrawn.join(", ")}`);
        // The script faces the desktop takes for these languages are the page's own: named as
        // the face names itself (the cut of IPA P Gothic goes by a name of the game's, as its
        // licence asks), or in Firefox by its file.
        const scriptFace = {
            hi: ["Noto Sans Devanagari UI", "NotoSansDevanagariUI"], bn: ["Noto Sans Bengali UI", "NotoSansBengaliUI"],
            ar: ["Noto Sans Arabic UI", "NotoSansArabicUI"], zh_CN: ["WenQuanYi Micro Hei", "WenQuanYiMicroHei"],
            ko: ["Quorvel Korean", "NanumGothic"], ja: ["Quorvel Japanese", "IPAPGothic"],
        }[language];
        if (scriptFace) {
            const faces = await facesOf(page, '[data-control="Start"]');
            const named = scriptFace[engine === "firefox" ? 1 : 0];
            if (!faces.includes(`${named} (the page's)`))
                fail(`${language}: Start is drawn in ${faces.join(", ")}, not in the page's ${scriptFace}`);
        }
        console.log(`${language}: ${drawn.controls.length} controls drawn with the page, "${drawn.caption}", ${drawn.dir}`);
        await context.close();
    }
});
