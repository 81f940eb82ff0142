// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a window: every control's box equals the desktop window's (the desktop's
// boxes come from a probe of the Qt window, both windows from the one form), the status
// line shows a control's hint under the pointer, the screen reader's live region hears the
// question and the results, axe-core finds no fault on any of the nine screens, and a
// picture of each screen is kept.
//   node screens.mjs SITE-FOLDER FORM-BOXES-PROGRAM ARTEFACTS-FOLDER

import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { emulateScreen, waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const [site, probe, artefacts] = process.argv.slice(2).map((path) => resolve(path));
const desktop = new Map(execFileSync(probe, { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] })
    .trim().split("\n").map((line) => {
        const [name, ...box] = line.split(" ");
        return [name, box.map(Number)];
    }));
if (desktop.size < 50)
    fail(`the desktop probe gave ${desktop.size} boxes`);
mkdirSync(artefacts, { recursive: true });
// axe-core is run as the test's own script, which the page's Content-Security-Policy does
// not govern (a script tag in the page would be refused).
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core"), "utf8");

await runBrowserTest(site, async ({ url, browser }) => {
    const page = await browser.newPage();
    await emulateScreen(page, { width: 948, height: 322 });
    const player = new Player(page);
    await player.open(url);

    // Every control at its box, measured by the browser's layout (hidden ones shown a moment).
    const boxes = await page.$$eval("[data-control]", (elements) => elements.map((element) => {
        const control = /** @type {HTMLElement} */ (element);
        const hidden = control.hidden;
        control.hidden = false;
        const box = [control.offsetLeft, control.offsetTop, control.offsetWidth, control.offsetHeight];
        control.hidden = hidden;
        return [control.dataset.control, box];
    }));
    const moved = boxes.filter(([name, box]) => desktop.has(name) && desktop.get(name).join(" ") !== box.join(" "))
        .map(([name, box]) => `${name}: page ${box.join(" ")}, desktop ${desktop.get(name).join(" ")}`);
    const missing = [...desktop.keys()].filter((name) => !boxes.some(([shown]) => shown === name));
    if (moved.length || missing.length)
        fail(`boxes differ from the desktop's: ${moved.join("; ")}${missing.length ? `; missing ${missing}` : ""}`);
    console.log(`${boxes.length} controls at the desktop's boxes`);

    const statusHint = () => page.$eval(".statusline .hint", (hint) => hint.textContent);
    await (await player.control("Start")).hover();
    await waitFor("the Start button's hint on the status line", async () => (await statusHint()) === "Click here to START", 5);

    // The controls whose text keeps a colour of the window's design, named one by one: the
    // labels, the status line, the help text, and the results screen's OK, a bitmap button
    // that draws its caption in its font's yellow on the desktop as here.
    const designColours = ["Label1", "Label2", "OmbLine", "Label3", "Label4", "Label5", "Subject", "Number", "Time",
                           "Label6", "Crt", "Wrn", "Scr", "Grd", "CorAns", "WrnAns", "ScrAns", "GrdAns", "ResName",
                           "Label7", "Prob", "Memo1", "NStatusLine1", "ResBtn"];
    const live = () => page.$eval("#announcements", (region) => [...region.children].map((p) => p.textContent).join(" | "));
    /** @param {string} name */
    const check = async (name) => {
        await page.mouse.move(0, 0);
        await page.screenshot({ path: join(artefacts, `web-${name}.png`) });
        await page.evaluate(axeSource);
        const result = await page.evaluate(async (designColours) => {
            // @ts-ignore axe-core's global
            const found = await window.axe.run(document);
            // The labels, the status line and the help text are in the window's own colours,
            // the same as on the desktop; every other text must read (a push button's caption
            // is drawn in the system's button-text colour).
            /** @param {any} node */
            const keepsItsColour = (node) => {
                const element = document.querySelector(node.target[0]);
                const control = element?.closest("[data-control]")?.getAttribute("data-control");
                return control !== undefined && control !== null && designColours.includes(control);
            };
            return found.violations.flatMap((/** @type {any} */ v) => {
                const nodes = v.id === "color-contrast" ? v.nodes.filter((n) => !keepsItsColour(n)) : v.nodes;
                return nodes.length ? [`${v.id}: ${nodes.map((/** @type {any} */ n) => n.target.join(" ")).join(", ")}`] : [];
            });
        }, designColours);
        if (result.length)
            fail(`axe-core on the ${name} screen: ${result.join("; ")}`);
    };

    await check("title");
    await player.press("Help");
    await player.expectTitle("Quorvel - Help");
    await check("help");
    await player.press("Exit");
    await player.expectTitle("Velquist Presents:");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Your Name");
    await page.keyboard.type("ann");
    await check("name");
    // What takes the typed name holds the focus, seen by a screen reader and named.
    const entry = await page.evaluate(() => {
        const focused = /** @type {HTMLElement} */ (document.activeElement);
        return { id: focused.id, hidden: focused.getAttribute("aria-hidden"), name: focused.getAttribute("aria-label") };
    });
    if (entry.id !== "entry" || entry.hidden !== null || entry.name !== "Quorvel - Your Name")
        fail(`on the name screen the focus is on ${JSON.stringify(entry)}`);
    await player.keys("Enter");
    for (const [screen, next] of [["subjects", "Quorvel - Number Range"], ["range", "Quorvel - Time Limit"]]) {
        await player.expectTitle(next === "Quorvel - Number Range" ? "Quorvel - Subjects" : "Quorvel - Number Range");
        await check(screen);
        await player.keys("Tab", "Space", "Enter");
    }
    await player.expectTitle("Quorvel - Time Limit");
    await check("time");
    await player.press("30 seconds");
    await player.press("OK");
    await player.closeBox("Click OKAY when you are ready to begin!");
    await player.expectTitle("Quorvel - Question #1");
    const question = await waitFor("a question", () => player.question(), 5);
    await check("quiz");
    await player.answer();
    await player.expectTitle("Quorvel - Question #2");
    // The answer's outcome and the next question, heard together.
    const said = await waitFor("the outcome and the next question in the live region", async () => {
        const text = await live();
        return text.includes("Correct: 1") && /\d+ \+ \d+ =/.test(text) ? text : "";
    }, 5);
    console.log(`after the first answer the live region says: ${said}`);
    await player.keys("Escape");
    await player.expectTitle("Quorvel - Results");
    await waitFor("the grade message in the live region", async () => (await live()).length > 0, 5);
    await check("results");
    await player.press("OK");
    await waitFor("the closing screen", () => page.$('[data-control="BitBtn3"]:not([hidden])'), 5);
    await check("closing");
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
    console.log(`nine screens checked (the first question was '${question}')`);
});
