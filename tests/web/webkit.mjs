// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in WebKit (WebKitGTK's MiniBrowser, the engine of Safari): a whole game by
// keyboard, then one by touch on a phone-sized window with the game's keypad, each to the
// results file, which must be the desktop's byte for byte, and the sounds in a format the
// engine plays. MiniBrowser saves no download where a test can find it, so the file is
// read where the page hands it to the browser (the Blob behind the download link). Its
// touches arrive as a mouse's (WebKitGTK has no touch screen here), so for the touch game
// the page is told its pointer is coarse, as on a phone.
//   node webkit.mjs SITE-FOLDER

import { resolve } from "node:path";
import { fail, serve, waitFor } from "./harness.mjs";
import { resultsFileText } from "./player.mjs";
import { checkSounds, soundsInPage } from "./sound_check.mjs";
import { Key, WebKitSession } from "./webdriver.mjs";

const site = resolve(process.argv[2] ?? "");

/** Runs in the page: keeps each Blob the page makes a link for, to be read back. */
function keepDownloads() {
    const make = URL.createObjectURL;
    /** @type {any} */ (window).madeFiles = [];
    URL.createObjectURL = (/** @type {Blob} */ blob) => {
        /** @type {any} */ (window).madeFiles.push(blob);
        return make.call(URL, blob);
    };
}

/** Runs in the page: the last file made, as Latin-1 text (one character per byte), or null. */
async function lastFile() {
    const files = /** @type {any} */ (window).madeFiles;
    if (!files?.length)
        return null;
    const bytes = new Uint8Array(await files[files.length - 1].arrayBuffer());
    return Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
}

/**
 * Runs in the page: the page sees a coarse pointer, as on a phone or a tablet. WebKitGTK has
 * no touch screen here, and its driver's touches arrive as a mouse's.
 */
function coarsePointer() {
    const query = window.matchMedia.bind(window);
    window.matchMedia = (/** @type {string} */ media) => (media === "(pointer: coarse)"
        ? /** @type {MediaQueryList} */ ({ ...query("all"), matches: true, media }) : query(media));
}

/** Runs in the page: the question on screen, "3 + 4 =", or null. */
function questionShown() {
    return [...document.querySelectorAll("#window [data-control]")]
        .filter((element) => /** @type {HTMLElement} */ (element).offsetParent !== null)
        .map((element) => (element.textContent ?? "").trim())
        .find((text) => /^\d+ [-+x\u00f7] \d+ =$/.test(text)) ?? null;
}

/** Runs in the page: the element of a control of the window by its accessible name. */
function namedControl(/** @type {string} */ name) {
    const all = [...document.querySelectorAll("#window button, #window input, #window label, #box button, #keypad button")];
    return all.find((element) => /** @type {HTMLElement} */ (element).offsetParent !== null
        && (element.getAttribute("aria-label") === name || (element.textContent ?? "").trim() === name)) ?? null;
}

/** @param {WebKitSession} browser @param {string} caption */
function expectTitle(browser, caption) {
    return waitFor(`the caption '${caption}'`, async () => (await browser.title()) === caption, 10);
}

/** @param {WebKitSession} browser @param {string} name */
async function controlNamed(browser, name) {
    const element = await browser.run(namedControl, name);
    if (!element)
        fail(`no control named '${name}'`);
    return /** @type {object} */ (element);
}

/** @param {WebKitSession} browser */
async function boxText(browser) {
    return browser.run(() => {
        const box = /** @type {HTMLDialogElement} */ (document.getElementById("box"));
        return box.open ? box.querySelector("p")?.textContent ?? "" : null;
    });
}

/**
 * A game in the page: the name, the setup, a right and a wrong answer, the early exit and the
 * results, by keys or by touch (with the game's keypad for the answers).
 * @param {WebKitSession} browser @param {string} url @param {boolean} byTouch
 */
async function play(browser, url, byTouch) {
    await browser.go(url);
    await waitFor("the page to be ready", () => browser.run(() => document.body.hasAttribute("data-ready")), 15);
    await browser.run(keepDownloads);
    if (byTouch)
        await browser.run(coarsePointer);
    await expectTitle(browser, "Velquist Presents:");
    /** @param {string} name */
    const touch = async (name) => browser.tap(await controlNamed(browser, name));
    if (byTouch)
        await touch("Start");
    else
        await browser.keys(Key.Enter);
    await expectTitle(browser, "Quorvel - Your Name");
    await browser.keys("ann", Key.Enter);
    await expectTitle(browser, "Quorvel - Subjects");
    for (const [choice, next] of [["Addition ( + )", "Quorvel - Number Range"], ["Numbers 0 - 5", "Quorvel - Time Limit"],
                                  ["30 seconds", ""]]) {
        if (byTouch) {
            await touch(choice);
            await touch("OK");
        } else {
            await browser.keys(Key.Tab, Key.Space, Key.Enter);
        }
        if (next)
            await expectTitle(browser, next);
    }
    const said = await waitFor("the box before the first question", () => boxText(browser), 5);
    if (said !== "Click OKAY when you are ready to begin!")
        fail(`the box says '${said}'`);
    // A key pressed outside the entry is a keyboard's: it would hide the keypad for good.
    if (byTouch)
        await touch("OK");
    else
        await browser.keys(Key.Enter);
    await expectTitle(browser, "Quorvel - Question #1");
    if (byTouch) {
        await waitFor("the game's keypad", () => browser.run(() => !(/** @type {HTMLElement} */ (document.getElementById("keypad")).hidden)), 5);
        const fits = await browser.run(() => {
            const view = /** @type {VisualViewport} */ (window.visualViewport);
            return ["window", "keypad"].every((id) => {
                const box = /** @type {HTMLElement} */ (document.getElementById(id)).getBoundingClientRect();
                return box.left > -0.5 && box.top > -0.5 && box.right < view.width + 0.5 && box.bottom < view.height + 0.5;
            });
        });
        if (!fits)
            fail("the window or the keypad is cut on the phone-sized window");
        const view = await browser.run(() => `${visualViewport?.width} \u00d7 ${visualViewport?.height}`);
        console.log(`the window and the keypad whole on a view of ${view}`);
    }
    const logged = [];
    for (const offset of [0, 1]) {
        const asked = /** @type {string} */ (await waitFor("a question", () => browser.run(questionShown), 5));
        const [a, , b] = asked.split(" ");
        const answer = String(Number(a) + Number(b) + offset);
        if (byTouch) {
            for (const digit of answer)
                await touch(digit);
            await touch("\u23ce");
        } else {
            await browser.keys(answer, Key.Enter);
        }
        logged.push([asked.replace(" =", ""), answer, offset ? "x" : ""]);
        await expectTitle(browser, `Quorvel - Question #${logged.length + 1}`);
    }
    const sounds = checkSounds(await waitFor("both sounds fetched", async () => {
        const found = await browser.run(soundsInPage);
        return found.fetched.length >= 2 ? found : null;
    }, 5), fail);
    if (byTouch)
        await touch("Exit");
    else
        await browser.keys(Key.Escape);
    await expectTitle(browser, "Quorvel - Results");
    if (byTouch)
        await touch("OK");
    else
        await browser.keys(Key.Enter);
    const expected = resultsFileText(logged);
    const got = await waitFor("the results file", () => browser.run(lastFile), 10);
    if (got !== expected)
        fail(`the results file is ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
    return sounds;
}

const { server, url } = await serve(site);
let status = 0;
/** @type {WebKitSession|null} */
let browser = null;
try {
    browser = await WebKitSession.start({ width: 1024, height: 768 });
    console.log(`keyboard: a whole game, its results file as the desktop's; ${await play(browser, url, false)}`);
    await browser.close();
    browser = await WebKitSession.start({ width: 390, height: 844 });
    console.log(`touch on a phone-sized window with the keypad: a whole game, its results file as the desktop's; ${await play(browser, url, true)}`);
    console.log("PASS (webkit)");
} catch (error) {
    console.error(`FAIL (webkit): ${error instanceof Error ? error.message : error}`);
    status = 1;
} finally {
    await browser?.close().catch(() => {});
    server.closeAllConnections();
    server.close();
}
process.exit(status);
