// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game on a phone by touch alone: the name through the system's on-screen keyboard
// (text inserted into the focused entry), the setup by taps, and the answers on the game's
// own keypad, which shows below the window in portrait, beside it in landscape, and leaves
// both whole. The downloaded results file is the desktop's byte for byte. A key from a
// keyboard hides the keypad.
//   node keypad.mjs SITE-FOLDER

import { resolve } from "node:path";
import { downloadsOf, emulateScreen, insertText, tap, waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player, expectResultsFile } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");

/** The window's and the keypad's boxes. @param {import("puppeteer-core").Page} page */
function boxes(page) {
    return page.evaluate(() => {
        const of = (/** @type {string} */ id) => {
            const element = /** @type {HTMLElement} */ (document.getElementById(id));
            const b = element.getBoundingClientRect();
            return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, hidden: element.hidden };
        };
        return { window: of("window"), keypad: of("keypad"), width: visualViewport?.width ?? 0, height: visualViewport?.height ?? 0 };
    });
}

/** Whole, apart and on the screen. @param {Awaited<ReturnType<typeof boxes>>} b @param {string} how */
function checkRoom(b, how) {
    const inside = (/** @type {{left: number, top: number, right: number, bottom: number}} */ r) =>
        r.left > -0.5 && r.top > -0.5 && r.right < b.width + 0.5 && r.bottom < b.height + 0.5;
    if (b.keypad.hidden)
        fail(`${how}: no keypad on the quiz screen`);
    if (!inside(b.window) || !inside(b.keypad))
        fail(`${how}: the window or the keypad is cut: ${JSON.stringify(b)}`);
    const apart = b.window.bottom <= b.keypad.top + 0.5 || b.window.right <= b.keypad.left + 0.5;
    if (!apart)
        fail(`${how}: the keypad lies over the window: ${JSON.stringify(b)}`);
}

await runBrowserTest(site, async ({ url, browser }) => {
    const page = await browser.newPage();
    await emulateScreen(page, { width: 390, height: 844, mobile: true, scale: 3 });
    const downloads = await downloadsOf(page);
    const player = new Player(page);
    player.touch = true;
    await player.open(url);
    await player.press("Start");
    await player.expectTitle("Quorvel - Your Name");
    // The system's on-screen keyboard types into the focused entry, then its Enter.
    await waitFor("the entry to take the name", () => page.evaluate(() => document.activeElement?.id === "entry"), 5);
    await insertText(page, "ann");
    await page.keyboard.press("Enter");
    await player.expectTitle("Quorvel - Subjects");
    for (const [choice, next] of [["Addition ( + )", "Quorvel - Number Range"], ["Numbers 0 - 5", "Quorvel - Time Limit"]]) {
        await player.press(choice);
        await player.press("OK");
        await player.expectTitle(next);
    }
    await player.press("30 seconds");
    await player.press("OK");
    await waitFor("the box before the first question", () => player.boxText(), 5);
    const boxButton = await page.$("#box button");
    if (!boxButton)
        fail("the box has no button");
    await tap(page, /** @type {import("puppeteer-core").ElementHandle<Element>} */ (boxButton));
    await player.expectTitle("Quorvel - Question #1");
    await waitFor("the keypad", () => page.$("#keypad:not([hidden])"), 5);
    checkRoom(await boxes(page), "portrait");
    await emulateScreen(page, { width: 844, height: 390, mobile: true, scale: 3 });
    await waitFor("the keypad beside the window", async () => {
        const b = await boxes(page);
        return b.keypad.left >= b.window.right - 0.5;
    }, 3);
    checkRoom(await boxes(page), "landscape");

    /** @param {string} text */
    const tapKeys = async (text) => {
        for (const key of text) {
            let tapped = false;
            for (const each of await page.$$("#keypad button")) {
                if (await each.evaluate((b, k) => b.textContent === k, key)) {
                    await tap(page, each);
                    tapped = true;
                    break;
                }
            }
            if (!tapped)
                fail(`no key '${key}' on the keypad`);
        }
    };
    const logged = [];
    for (const offset of [0, 1]) {
        const asked = await waitFor("a question", () => player.question(), 5);
        const [a, , b] = asked.split(" ");
        const answer = String(Number(a) + Number(b) + offset);
        await tapKeys(answer);
        await tapKeys("\u23ce");
        logged.push([asked.replace(" =", ""), answer, offset ? "x" : ""]);
        await player.expectTitle(`Quorvel - Question #${logged.length + 1}`);
    }
    await player.press("Exit");
    await player.expectTitle("Quorvel - Results");
    if (!(await page.$("#keypad[hidden]")))
        fail("the keypad stayed after the quiz");
    await player.press("OK");
    await expectResultsFile(downloads, logged);

    // A keyboard's key hides the keypad where one is used.
    const typist = await browser.newPage();
    await emulateScreen(typist, { width: 390, height: 844, mobile: true });
    const second = new Player(typist);
    second.touch = true;
    await second.open(url);
    await second.setUpByKeyboard();
    if (!(await typist.$("#keypad[hidden]")))
        fail("the keypad shows where a keyboard is used");
    if (player.errors.length || second.errors.length)
        fail(`the page raised: ${[...player.errors, ...second.errors].join("; ")}`);
    console.log("a game by touch and the keypad, its results file as the desktop's; a keyboard hides the keypad");
});
