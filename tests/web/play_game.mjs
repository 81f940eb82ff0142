// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game in the page, by keyboard and by pointer, in headless Chromium: the name,
// the setup screens with their refusal, a right and a wrong answer, a time-out, the early
// exit, the results and the closing screen. The downloaded results file must hold the
// game byte for byte as the desktop writes it. Controls are found by their accessible role
// and name.
//   node play_game.mjs SITE-FOLDER

import { readFileSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { browser, serve, temporaryFolder, waitFor, fail } from "./harness.mjs";

const site = resolve(process.argv[2] ?? "");
const { server, url } = await serve(site);
const chromium = await browser();
/** @param {import("puppeteer-core").Page} page @param {boolean} byKeyboard */
async function play(page, byKeyboard) {
    const downloads = temporaryFolder();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await page.goto(url);
    await waitFor("the page to be ready", () => page.$("body[data-ready]"));

    const title = () => page.title();
    const expectTitle = (text) => waitFor(`the caption '${text}'`, async () => (await title()) === text, 10);
    const boxText = () => page.$eval("#box", (box) => (box.open ? box.querySelector("p").textContent : null));
    const closeBox = async (text) => {
        const shown = await waitFor(`a box saying '${text}'`, boxText, 5);
        if (shown !== text)
            fail(`the box says '${shown}', not '${text}'`);
        await page.keyboard.press("Enter");
        await waitFor("the box to close", async () => (await boxText()) === null, 5);
    };
    const press = async (name) => {
        const control = await page.$(`aria/${name}`);
        if (!control)
            fail(`no control named '${name}'`);
        await control.click();
    };
    const question = async () => {
        const snapshot = await page.accessibility.snapshot();
        const found = [];
        const walk = (node) => {
            if (node.name && /^\d+ \+ \d+ =$/.test(node.name))
                found.push(node.name);
            (node.children ?? []).forEach(walk);
        };
        walk(snapshot);
        return found[0];
    };

    await expectTitle("Velquist Presents:");
    if (byKeyboard) await page.keyboard.press("Enter"); else await press("Start");
    await expectTitle("Quorvel - Your Name");
    await page.keyboard.type("ann lee");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("e");
    await page.keyboard.press("Enter");
    await expectTitle("Quorvel - Subjects");
    // OK with no subject: refused, and the screen stays.
    if (byKeyboard) await page.keyboard.press("Enter"); else await press("OK");
    await closeBox("You MUST select at least one SUBJECT to begin Quorvel");
    if (await title() !== "Quorvel - Subjects")
        fail("the subjects screen did not stay after the refusal");
    if (byKeyboard) {
        await page.keyboard.press("Tab");
        await page.keyboard.press("Space");
        await page.keyboard.press("Enter");
    } else {
        await press("Addition ( + )");
        await press("OK");
    }
    await expectTitle("Quorvel - Number Range");
    if (byKeyboard) {
        await page.keyboard.press("Tab");
        await page.keyboard.press("Space");
        await page.keyboard.press("Enter");
    } else {
        await press("Numbers 0 - 5");
        await press("OK");
    }
    await expectTitle("Quorvel - Time Limit");
    if (byKeyboard) {
        await page.keyboard.press("Tab");
        await page.keyboard.press("Space");
        await page.keyboard.press("Enter");
    } else {
        await press("5 seconds");
        await press("OK");
    }
    const ready = await waitFor("the box before the first question", boxText, 5);
    await page.keyboard.press("Enter");
    await expectTitle("Quorvel - Question #1");

    const logged = [];
    for (const [n, wrong] of [[1, false], [2, true]]) {
        const asked = await waitFor("a question in the accessible tree", question, 5);
        const [a, , b] = asked.split(" ");
        const answer = Number(a) + Number(b) + (wrong ? 1 : 0);
        await page.keyboard.type(String(answer));
        await page.keyboard.press("Enter");
        await expectTitle(`Quorvel - Question #${n + 1}`);
        logged.push([`${a} + ${b}`, String(answer), wrong ? "x" : ""]);
    }
    // The third question times out after its five seconds.
    const third = await waitFor("a question in the accessible tree", question, 5);
    await expectTitle("Quorvel - Question #4");
    logged.push([third.replace(" =", ""), "-1", "x"]);
    await page.keyboard.press("Escape");
    await expectTitle("Quorvel - Results");
    if (byKeyboard) await page.keyboard.press("Enter"); else await press("OK");
    const file = await waitFor("the results file's download", async () =>
        readdirSync(downloads).find((name) => name === "tolvek.dat"), 10);
    const expected = "[RESULTS]\r\n" + logged.map(([q, a, c], i) =>
        `Question${i + 1}=${q}\r\nAnswer${i + 1}=${a}\r\nCheck${i + 1}=${c}\r\n`).join("");
    const got = readFileSync(join(downloads, file), "latin1");
    if (got !== expected)
        fail(`the results file is ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
    if (errors.length)
        fail(`the page raised: ${errors.join("; ")}`);
    return ready;
}

let status = 0;
try {
    for (const byKeyboard of [true, false]) {
        const page = await chromium.newPage();
        const ready = await play(page, byKeyboard);
        console.log(`${byKeyboard ? "keyboard" : "pointer"}: a whole game played (the box before it: '${ready}')`);
        await page.close();
    }
    console.log("PASS");
} catch (error) {
    console.error(`FAIL: ${error instanceof Error ? error.message : error}`);
    status = 1;
} finally {
    await chromium.close();
    server.close();
}
process.exit(status);
