// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm in the page: a question times out after its limit while the tab is hidden, and
// a clock set an hour forward or back neither times a question out at once nor holds it
// for an hour. The page's clock is shifted by the test; the browser's monotonic clock runs.
//   node alarm.mjs SITE-FOLDER

import { resolve } from "node:path";
import { waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");
const pause = (/** @type {number} */ ms) => new Promise((done) => setTimeout(done, ms));

await runBrowserTest(site, async ({ url, browser }) => {
    const page = await browser.newPage();
    // The time of day the page reads, shifted by the test as somebody setting the clock.
    await page.evaluateOnNewDocument(() => {
        const RealDate = Date;
        let offset = 0;
        // @ts-ignore the test's handle on the page's clock
        window.setClockOffset = (/** @type {number} */ ms) => { offset = ms; };
        class ShiftedDate extends RealDate {
            /** @param {any[]} args */
            constructor(...args) {
                // @ts-ignore
                if (args.length) super(...args); else super(RealDate.now() + offset);
            }
            static now() { return RealDate.now() + offset; }
        }
        // @ts-ignore
        window.Date = ShiftedDate;
    });
    const player = new Player(page);
    await player.open(url);
    await player.expectTitle("Velquist Presents:");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Your Name");
    await page.keyboard.type("ann");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Subjects");
    await player.keys("Tab", "Space", "Enter");
    await player.expectTitle("Quorvel - Number Range");
    await player.keys("Tab", "Space", "Enter");
    await player.expectTitle("Quorvel - Time Limit");
    await player.press("10 seconds");
    await player.press("OK");
    await player.closeBox("Click OKAY when you are ready to begin!");
    await player.expectTitle("Quorvel - Question #1");

    // Hidden: another tab in front for longer than the limit. A hidden tab's timers may run
    // late, but once the tab shows again the question has timed out, and not before its time.
    let asked = Date.now();
    const other = await browser.newPage();
    await other.bringToFront();
    await waitFor("the game's tab to be hidden", () => page.evaluate(() => document.visibilityState === "hidden"), 5);
    await waitFor("eleven seconds", async () => Date.now() - asked > 11000 || (await player.title()) !== "Quorvel - Question #1", 15);
    const whileHidden = await player.title();
    await page.bringToFront();
    await other.close();
    await waitFor("the time-out once the tab shows again", async () => (await player.title()) === "Quorvel - Question #2", 3);
    if (whileHidden !== "Quorvel - Question #1" && Date.now() - asked < 9000)
        fail("the hidden tab's question timed out before its limit");
    console.log(`hidden tab: timed out ${whileHidden === "Quorvel - Question #2" ? "while hidden" : "as it showed again"}`);

    // A fresh question by answering this one.
    await page.keyboard.type("1");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Question #3");

    // The clock set an hour forward as the third question shows, then back to the true
    // time as the fourth one shows.
    asked = Date.now();
    for (const [set, offset] of /** @type {Array<[string, number]>} */ ([["forward", 3600_000], ["back", 0]])) {
        const question = await player.title();
        await page.evaluate((ms) => /** @type {any} */ (window).setClockOffset(ms), offset);
        await pause(3000);
        if (await player.title() !== question)
            fail(`the clock set ${set} timed the question out at once`);
        const next = `Quorvel - Question #${Number(question.split("#")[1]) + 1}`;
        await waitFor(`the time-out after the clock was set ${set}`, async () => (await player.title()) === next, 25);
        const seconds = (Date.now() - asked) / 1000;
        asked = Date.now();
        // Not before its ten seconds, and not an hour late (a busy machine may add a few).
        if (seconds < 9 || seconds > 20)
            fail(`with the clock set ${set} the question timed out after ${seconds} s, not 10`);
        console.log(`clock set ${set}: timed out after ${seconds.toFixed(1)} s`);
    }
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
});
