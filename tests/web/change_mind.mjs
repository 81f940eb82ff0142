// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A child who changes their mind on every setup screen plays the game chosen last, by
// pointer and by touch: a subject ticked and cleared again, every range button after
// another and back (with "Other : " before a preset), every time box after another ending
// on the shortest, and the question that follows has the subject, the range and the time
// chosen last.
//   node change_mind.mjs SITE-FOLDER

import { resolve } from "node:path";
import { waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");

const subjects = ["Addition ( + )", "Subtraction ( - )", "Multiplication ( x )", "Division ( \u00f7 )"];
const ranges = ["Numbers 0 - 5", "Numbers 0 - 10", "Numbers 0 - 12", "Numbers 0 - 15", "Numbers 0 - 20", "Other :"];
const times = ["5 seconds", "10 seconds", "15 seconds", "30 seconds", "45 seconds", "60 seconds"];

/**
 * The names of those boxes that are ticked, as the accessible tree tells them. The name
 * finds the box itself in Chromium, the label that holds it and names it in Firefox.
 * @param {Player} player @param {string[]} names
 */
async function ticked(player, names) {
    const found = [];
    for (const name of names) {
        const box = await player.control(name);
        if (await box.evaluate((element) => (element instanceof HTMLInputElement ? element
            : /** @type {HTMLInputElement} */ (element.querySelector("input"))).checked))
            found.push(name);
    }
    return found;
}

/**
 * Presses each box in turn; after each press exactly `only(name)` are ticked.
 * @param {Player} player @param {string[]} road @param {string[]} group
 * @param {(name: string) => string[]} only
 */
async function walk(player, road, group, only) {
    for (const name of road) {
        await player.press(name);
        const want = only(name);
        const got = await ticked(player, group);
        if (JSON.stringify(got) !== JSON.stringify(want))
            fail(`after '${name}' the ticked boxes are ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
    }
}

/** @param {import("puppeteer-core").Page} page @param {string} url @param {boolean} touch */
async function play(page, url, touch) {
    const player = new Player(page);
    if (touch) {
        await page.setViewport({ width: 800, height: 600, hasTouch: true });
        player.touch = true;
    }
    await player.open(url);
    await player.press("Start");
    await player.expectTitle("Quorvel - Your Name");
    await page.keyboard.type("ann");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Subjects");

    // Subtraction, then addition, then subtraction cleared again: addition alone.
    await player.press("Subtraction ( - )");
    await player.press("Addition ( + )");
    await player.press("Subtraction ( - )");
    const chosenSubjects = await ticked(player, subjects);
    if (JSON.stringify(chosenSubjects) !== JSON.stringify(["Addition ( + )"]))
        fail(`the subjects ticked are ${JSON.stringify(chosenSubjects)}`);
    await player.press("OK");
    await player.expectTitle("Quorvel - Number Range");

    // Every range after the one before and back again: each leaves itself alone chosen.
    // "Other : " with nothing typed, then a preset: the preset counts, with no message.
    await walk(player, [...ranges, ...ranges.slice(0, -1).reverse()], ranges, (name) => [name]);
    await player.press("OK");
    await player.expectTitle("Quorvel - Time Limit");

    // Every time after the one before, from the longest back to the shortest.
    await walk(player, [...times].reverse(), times, (name) => [name]);
    await player.press("OK");
    await player.closeBox("Click OKAY when you are ready to begin!");
    await player.expectTitle("Quorvel - Question #1");
    const asked = await waitFor("a question in the accessible tree", () => player.question(), 5);
    const [a, operator, b] = asked.split(" ");
    if (operator !== "+" || Number(a) > 5 || Number(b) > 5)
        fail(`the first question is '${asked}', not an addition of numbers up to 5`);
    // It times out after its five seconds, not after the sixty chosen first.
    const shown = Date.now();
    await player.expectTitle("Quorvel - Question #2", 9);
    const waited = (Date.now() - shown) / 1000;
    if (waited < 3.5)
        fail(`the first question timed out after ${waited} s, before its five seconds`);
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
}

await runBrowserTest(site, async ({ url, browser }) => {
    for (const touch of [false, true]) {
        const page = await browser.newPage();
        await play(page, url, touch);
        console.log(`${touch ? "touch" : "pointer"}: the game chosen last was played`);
        await page.close();
    }
});
