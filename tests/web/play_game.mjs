// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game in the page, by keyboard and by touch, in a headless browser: the name,
// the setup screens with their refusal, a right and a wrong answer, a time-out, the early
// exit, the results, the printed report (by touch) and the closing screen. The downloaded
// results file must hold the game byte for byte as the desktop writes it (Windows-1252,
// CR LF).
//   node play_game.mjs SITE-FOLDER

import { execFileSync } from "node:child_process";
import { join, resolve } from "node:path";
import { compose, downloadsOf, emulateScreen, temporaryFolder, waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player, expectResultsFile } from "./player.mjs";
import { checkSounds, soundsInPage } from "./sound_check.mjs";

const site = resolve(process.argv[2] ?? "");

/**
 * The report as the browser prints it: a blank first page, then the results.
 * @param {import("puppeteer-core").Page} page @param {string[][]} logged
 */
async function checkReport(page, logged) {
    const folder = temporaryFolder();
    const pdf = join(folder, "report.pdf");
    await page.pdf({ path: pdf, format: "letter" });
    const pages = execFileSync("pdfinfo", [pdf], { encoding: "utf8" }).match(/^Pages:\s+(\d+)/m)?.[1];
    if (pages !== "2")
        fail(`the report has ${pages} pages, not 2`);
    const second = execFileSync("pdftotext", ["-f", "2", "-l", "2", "-raw", pdf, "-"], { encoding: "utf8" });
    for (const text of ["Quorvel Results for Ann Lee Jos\u00e9!", "Total Questions: 3", "Correct Answers: 1",
                        `${logged[0][0]} = ${logged[0][1]}`, `${logged[2][0]} = -1`])
        if (!second.includes(text))
            fail(`the printed report lacks '${text}': ${second}`);
}

/**
 * @param {import("puppeteer-core").Page} page @param {string} url the page's address
 * @param {boolean} byKeyboard
 */
async function play(page, url, byKeyboard) {
    // The browser's print dialog is counted, not opened.
    await page.evaluateOnNewDocument(() => {
        /** @type {any} */ (window).printed = 0;
        window.print = () => { /** @type {any} */ (window).printed += 1; };
    });
    const player = new Player(page);
    // The pointer's game is played on a touch screen: each control touched, not clicked,
    // in a browser that plays no Ogg Vorbis (as Safari before 18.4), which gets the MP3s.
    if (!byKeyboard) {
        await page.evaluateOnNewDocument(() => {
            const canPlayType = HTMLMediaElement.prototype.canPlayType;
            HTMLMediaElement.prototype.canPlayType = function (type) {
                return type.startsWith("audio/ogg") ? "" : canPlayType.call(this, type);
            };
        });
        await emulateScreen(page, { width: 800, height: 600, touch: true });
        player.touch = true;
    }
    const downloads = await downloadsOf(page);
    await player.open(url);
    /** @param {string[]} keys @param {string[]} names */
    const either = (keys, names) => (byKeyboard ? player.keys(...keys) : (async () => {
        for (const name of names)
            await player.press(name);
    })());

    await player.expectTitle("Velquist Presents:");
    await either(["Enter"], ["Start"]);
    await player.expectTitle("Quorvel - Your Name");
    // "ann lee", a slip mended with Backspace, and a name ending in a character that an
    // input method composes (a dead key, on the keyboard path).
    await page.keyboard.type("ann lex");
    await player.keys("Backspace");
    await page.keyboard.type("e jos");
    if (byKeyboard) {
        await compose(page, "\u00b4", "\u00e9");
    } else {
        await page.keyboard.type("\u00e9");
    }
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Subjects");
    // OK with no subject: refused, and the screen stays.
    await either(["Enter"], ["OK"]);
    await player.closeBox("You MUST select at least one SUBJECT to begin Quorvel");
    if (await player.title() !== "Quorvel - Subjects")
        fail("the subjects screen did not stay after the refusal");
    await either(["Tab", "Space", "Enter"], ["Addition ( + )", "OK"]);
    await player.expectTitle("Quorvel - Number Range");
    await either(["Tab", "Space", "Enter"], ["Numbers 0 - 5", "OK"]);
    await player.expectTitle("Quorvel - Time Limit");
    await either(["Tab", "Space", "Enter"], ["5 seconds", "OK"]);
    await player.closeBox("Click OKAY when you are ready to begin!");
    await player.expectTitle("Quorvel - Question #1");

    const logged = [];
    const [q1, a1] = await player.answer();
    await player.expectTitle("Quorvel - Question #2");
    logged.push([q1, a1, ""]);
    const [q2, a2] = await player.answer(1);
    await player.expectTitle("Quorvel - Question #3");
    logged.push([q2, a2, "x"]);
    // A right and a wrong answer have sounded, in a format this engine plays.
    console.log(`sounds: ${checkSounds(await waitFor("both sounds fetched", async () => {
        const found = await page.evaluate(soundsInPage);
        return found.fetched.length >= 2 ? found : null;
    }, 5), fail)}`);
    // The third question times out after its five seconds.
    const third = await waitFor("a question in the accessible tree", () => player.question(), 5);
    await player.expectTitle("Quorvel - Question #4");
    logged.push([third.replace(" =", ""), "-1", "x"]);
    await player.keys("Escape");
    await player.expectTitle("Quorvel - Results");
    const shown = await page.$eval("#window", (window) => /** @type {HTMLElement} */ (window).innerText);
    if (!shown.includes("Ann Lee Jos\u00e9"))
        fail(`the results screen does not name Ann Lee Jos\u00e9: ${shown}`);
    if (byKeyboard) {
        await player.keys("Enter");
    } else {
        // Print: the browser's print dialog with the report, then the closing screen.
        await player.press("Print");
        await waitFor("the print dialog", () => page.evaluate(() => /** @type {any} */ (window).printed > 0), 5);
        await checkReport(page, logged);
    }
    await expectResultsFile(downloads, logged);
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
}

await runBrowserTest(site, async ({ url, browser }) => {
    for (const byKeyboard of [true, false]) {
        const page = await browser.newPage();
        await play(page, url, byKeyboard);
        console.log(`${byKeyboard ? "keyboard" : "touch"}: a whole game played, its results file as the desktop's`);
        await page.close();
    }
});
