// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game on a phone by touch alone: the name through the system's on-screen keyboard
// (text inserted into the focused entry), the setup by taps, and the answers on the game's
// own keypad, which shows below the window in portrait, beside it in landscape, and leaves
// both whole. The downloaded results file is the desktop's byte for byte. A key from a
// keyboard hides the keypad.
//   node keypad.mjs SITE-FOLDER

import { resolve } from "node:path";
import { downloadsOf, emulateScreen, insertText, tap, tapAt, waitFor, fail, runBrowserTest } from "./harness.mjs";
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

/**
 * The touch areas of the controls on screen (each control's box with the area around it)
 * must not meet and must reach a fingertip's 44 CSS px where no neighbour is in the way; a
 * touch beside a check box, inside its area, ticks it.
 * @param {import("puppeteer-core").Page} page @param {string} [name] a check box's accessible name
 */
async function checkTouchAreas(page, name) {
    const areas = await page.evaluate(() => [...document.querySelectorAll("#window [data-control]")]
        .map((element) => /** @type {HTMLElement} */ (element))
        .filter((element) => element.offsetParent !== null && (element.matches("button, input, .choice")))
        .map((element) => {
            const box = element.getBoundingClientRect();
            const reach = document.querySelector(`.reach[data-reach-of="${element.dataset.control}"]`)?.getBoundingClientRect() ?? box;
            return { name: element.dataset.control, box: [box.left, box.top, box.right, box.bottom],
                     area: [Math.min(box.left, reach.left), Math.min(box.top, reach.top),
                            Math.max(box.right, reach.right), Math.max(box.bottom, reach.bottom)] };
        }));
    // Firefox lays boxes out in sixtieths of a pixel: two areas that end where the other
    // begins may overlap by one.
    const slack = 1 / 30;
    for (const [i, a] of areas.entries()) {
        for (const b of areas.slice(i + 1)) {
            const boxesMeet = a.box[0] < b.box[2] && b.box[0] < a.box[2] && a.box[1] < b.box[3] && b.box[1] < a.box[3];
            const areasMeet = a.area[0] < b.area[2] - slack && b.area[0] < a.area[2] - slack
                && a.area[1] < b.area[3] - slack && b.area[1] < a.area[3] - slack;
            if (areasMeet && !boxesMeet)
                fail(`the touch areas of ${a.name} and ${b.name} meet: ${JSON.stringify([a, b])}`);
        }
    }
    const grown = areas.filter((a) => a.area[3] - a.area[1] > a.box[3] - a.box[1] + 1);
    if (!grown.length)
        fail(`no control's touch area grew beyond its box: ${JSON.stringify(areas)}`);
    // Where nothing stands in the way, an area is a fingertip high.
    const free = areas.filter((a) => a.box[3] - a.box[1] < 44 && !areas.some((b) => b !== a
        && b.box[0] < a.box[2] && a.box[0] < b.box[2] && Math.abs((b.box[1] + b.box[3]) - (a.box[1] + a.box[3])) / 2 < 44));
    for (const a of free)
        if (a.area[3] - a.area[1] < 44 - slack)
            fail(`${a.name} has room, but its touch area is ${a.area[3] - a.area[1]} px high`);
    const told = `${grown.length} of ${areas.length} controls reach beyond their boxes, ${free.length} with room to 44 px`;
    if (!name)
        return told;
    // A touch within the check box's area, just outside its drawn box.
    const control = await page.$(`aria/${name}`);
    const holder = await control?.evaluateHandle((element) => element.closest("[data-control]"));
    const where = await holder?.evaluate((element) => {
        const box = element.getBoundingClientRect();
        const reach = document.querySelector(`.reach[data-reach-of="${/** @type {HTMLElement} */ (element).dataset.control}"]`)
            ?.getBoundingClientRect();
        return reach && reach.top < box.top - 1 ? { x: box.left + box.width / 2, y: (reach.top + box.top) / 2 } : null;
    });
    if (!where)
        fail(`the box '${name}' has no touch area above it`);
    await tapAt(page, where.x, where.y);
    const ticked = await holder?.evaluate((element) => /** @type {HTMLInputElement} */ (element.querySelector("input")).checked);
    if (!ticked)
        fail(`a touch beside '${name}', within its area, did not tick it`);
    return told;
}

await runBrowserTest(site, async ({ url, browser }) => {
    const page = await browser.newPage();
    await emulateScreen(page, { width: 390, height: 844, mobile: true, scale: 3 });
    const downloads = await downloadsOf(page);
    const player = new Player(page);
    player.touch = true;
    await player.open(url);
    // The touch areas come with the first touch (a phone's browser may have a fine pointer).
    await player.press("Help");
    await player.expectTitle("Quorvel - Help");
    await player.press("Exit");
    await player.expectTitle("Velquist Presents:");
    console.log(`touch areas on the title screen: ${await checkTouchAreas(page)}`);
    await player.press("Start");
    await player.expectTitle("Quorvel - Your Name");
    // The system's on-screen keyboard types into the focused entry, then its Enter.
    await waitFor("the entry to take the name", () => page.evaluate(() => document.activeElement?.id === "entry"), 5);
    await insertText(page, "ann");
    await page.keyboard.press("Enter");
    await player.expectTitle("Quorvel - Subjects");
    console.log(`touch areas on the subjects screen: ${await checkTouchAreas(page, "Addition ( + )")}`);
    for (const [choice, next] of [["Addition ( + )", "Quorvel - Number Range"], ["Numbers 0 - 5", "Quorvel - Time Limit"]]) {
        if (choice !== "Addition ( + )")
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
