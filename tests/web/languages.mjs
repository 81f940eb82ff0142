// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in every language of the desktop game, chosen from the browser's languages:
// the caption and the Start button in the language's own words (from the desktop's
// translation files), English for a browser that asks for none of them, and a picture of
// every screen of a game in each language.
//   node languages.mjs SITE-FOLDER ARTEFACTS-FOLDER

import { mkdirSync, readFileSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { downloadsOf, waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const [site, artefacts] = process.argv.slice(2).map((path) => resolve(path));
mkdirSync(artefacts, { recursive: true });
const spoken = JSON.parse(readFileSync(join(site, "translations/languages.json"), "utf8"));

/** The translation of an English text in a language, or the English. */
function inLanguage(/** @type {string|null} */ language, /** @type {string} */ english, role = "") {
    if (!language)
        return english;
    const rows = JSON.parse(readFileSync(join(site, `translations/${language}.json`), "utf8"));
    const row = rows.find((/** @type {string[]} */ r) => r[1] === english && r[2] === role);
    return row ? row[3] : english;
}

/**
 * A window caption in a language: one written right to left begins with a right-to-left
 * mark, so that the browser lays the tab's title out right to left.
 */
function captionIn(/** @type {string|null} */ language, /** @type {string} */ english) {
    const rightToLeft = inLanguage(language, "LTR", "writing direction") === "RTL";
    return `${rightToLeft ? "\u200f" : ""}${inLanguage(language, english)}`;
}

/**
 * Walks the screens of a game by keyboard in a language, keeping a picture of each.
 * @param {Player} player @param {string} language
 */
async function everyScreen(player, language) {
    const page = player.page;
    const downloads = await downloadsOf(page);
    /** @param {string} screen */
    const keep = (screen) => page.screenshot({ path: join(artefacts, `web-language-${language}-${screen}.png`) });
    await keep("title");
    await player.keys("Enter");
    await player.expectTitle(captionIn(language, "Quorvel - Your Name"), 5);
    await page.keyboard.type("ann");
    await keep("name");
    await player.keys("Enter");
    for (const [screen, caption] of [["subjects", "Quorvel - Subjects"], ["range", "Quorvel - Number Range"],
                                     ["time", "Quorvel - Time Limit"]]) {
        await player.expectTitle(captionIn(language, caption), 5);
        await keep(screen);
        await player.keys("Tab", "Space", "Enter");
    }
    await waitFor("the box before the first question", () => player.boxText(), 5);
    // The texts outside the window read in the language's direction too.
    const direction = inLanguage(language, "LTR", "writing direction") === "RTL" ? "rtl" : "ltr";
    const boxDirection = await page.$eval("#box", (box) => getComputedStyle(box).direction);
    if (boxDirection !== direction)
        fail(`${language}: the box is laid out ${boxDirection}, not ${direction}`);
    await player.keys("Enter");
    // The question's number in the digits the language shows.
    const one = [...inLanguage(language, "0123456789", "digits")][1] ?? "1";
    await player.expectTitle(`${captionIn(language, "Quorvel - Question #")}${one}`, 5);
    await keep("quiz");
    await player.keys("Escape");
    await player.expectTitle(captionIn(language, "Quorvel - Results"), 5);
    await keep("results");
    await player.keys("Enter");
    await waitFor("the closing screen", () => page.$('[data-control="BitBtn3"]:not([hidden])'), 5);
    await keep("closing");
    // Nothing was answered: no results file, as on the desktop (a download would show within
    // the second and a half this waits for one).
    const came = await waitFor("a download", async () => readdirSync(downloads).length > 0, 1.5).catch(() => false);
    if (came)
        fail(`${language}: a results file came though nothing was answered: ${readdirSync(downloads)}`);
    // The page's last words, in the language too.
    await player.keys("Enter");
    const ended = await waitFor("the page's last words", () => page.$eval("#ended", (words) =>
        (/** @type {HTMLElement} */ (words).hidden ? null : words.textContent)), 5);
    const lastWords = inLanguage(language, "Quorvel has ended. Reload the page to play again.");
    if (ended !== lastWords)
        fail(`${language}: the page's last words are '${ended}', not '${lastWords}'`);
    const endedDirection = await page.$eval("#ended", (words) => getComputedStyle(words).direction);
    if (endedDirection !== direction)
        fail(`${language}: the page's last words are laid out ${endedDirection}, not ${direction}`);
}

/** @type {Array<[string[], string|null]>} the browser's languages, and the game's choice */
const cases = [
    ...spoken.map((/** @type {string} */ language) => [[language.replace("_", "-")], language]),
    [["de-AT"], "de"], [["pt"], "pt_BR"], [["zh"], "zh_CN"], [["fr-CA", "en"], "fr"],
    [["en-GB", "de"], null], [["sv", "ru"], "ru"], [["sv"], null],
];

await runBrowserTest(site, async ({ url, browser }) => {
    for (const [wanted, expected] of cases) {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument((languages) => {
            Object.defineProperty(navigator, "languages", { get: () => languages });
        }, wanted);
        const player = new Player(page);
        await player.open(url);
        const caption = captionIn(expected, "Velquist Presents:");
        if (expected && caption === "Velquist Presents:")
            fail(`${expected} has no caption of its own for the title screen`);
        await player.expectTitle(caption, 5);
        await player.control(inLanguage(expected, "Start"));
        const tag = wanted.join(",");
        // A browser that installs the game from the page names and describes it in the page's language.
        const manifest = await page.evaluate(async () => {
            const link = /** @type {HTMLLinkElement} */ (document.querySelector('link[rel="manifest"]'));
            return (await fetch(link.href)).json();
        });
        const description = inLanguage(expected, "Arithmetic flash cards against the clock");
        if (manifest.description !== description || manifest.name !== "Quorvel"
            || (expected && manifest.lang !== expected.replace("_", "-")))
            fail(`${tag}: the web manifest is ${JSON.stringify(manifest)}, not the game described as '${description}'`);
        if (wanted.length === 1 && expected && expected.replace("_", "-") === wanted[0])
            await everyScreen(player, expected);
        if (player.errors.length)
            fail(`${tag}: the page raised ${player.errors.join("; ")}`);
        console.log(`${tag}: ${expected ?? "English"}`);
        await page.close();
    }
});
