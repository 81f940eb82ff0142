// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player at the page: reads the caption, the boxes and the question as a person or a
// screen reader does, and finds controls by their accessible name.

import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { engine, tap, waitFor, fail } from "./harness.mjs";

/**
 * The results file the desktop writes for these questions, as Latin-1 text (the questions'
 * characters are all ASCII but the division sign, 0xF7 in both).
 * @param {string[][]} logged each question, its answer and its mark
 */
export function resultsFileText(logged) {
    return "[RESULTS]\r\n" + logged.map(([q, a, c], i) =>
        `Question${i + 1}=${q}\r\nAnswer${i + 1}=${a}\r\nCheck${i + 1}=${c}\r\n`).join("");
}

/**
 * Waits for the results file's download and compares it byte for byte with the file the
 * desktop writes for these questions (Windows-1252, CR LF).
 * @param {string} downloads the download folder
 * @param {string[][]} logged each question, its answer and its mark
 */
export async function expectResultsFile(downloads, logged) {
    // Firefox names the file at once and writes it through a ".part" file beside it.
    const file = await waitFor("the results file's download", async () => {
        const names = readdirSync(downloads);
        return names.some((name) => name.endsWith(".part")) ? undefined : names.find((name) => name === "tolvek.dat");
    }, 10);
    const expected = resultsFileText(logged);
    const got = readFileSync(join(downloads, file), "latin1");
    if (got !== expected)
        fail(`the results file is ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
}

export class Player {
    /** @param {import("puppeteer-core").Page} page */
    constructor(page) {
        this.page = page;
        /** @type {string[]} */
        this.errors = [];
        /** Whether press() touches a control (a touch screen) rather than clicking it. */
        this.touch = false;
        page.on("pageerror", (error) => this.errors.push(String(error)));
    }

    /** @param {string} url */
    async open(url) {
        await this.page.goto(url);
        await waitFor("the page to be ready", () => this.page.$("body[data-ready]"));
    }

    title() { return this.page.title(); }

    /** @param {string} text */
    expectTitle(text, seconds = 10) {
        return waitFor(`the caption '${text}'`, async () => (await this.title()) === text, seconds);
    }

    /** The open box's text, or null. */
    boxText() {
        return this.page.$eval("#box", (box) => (/** @type {HTMLDialogElement} */ (box).open
            ? /** @type {HTMLElement} */ (box.querySelector("p")).textContent : null));
    }

    /** Waits for a box with this text and closes it with Enter. @param {string} text */
    async closeBox(text) {
        const shown = await waitFor(`a box saying '${text}'`, () => this.boxText(), 5);
        if (shown !== text)
            fail(`the box says '${shown}', not '${text}'`);
        await this.page.keyboard.press("Enter");
        await waitFor("the box to close", async () => (await this.boxText()) === null, 5);
    }

    /** The control with this accessible name. @param {string} name */
    async control(name) {
        const control = await this.page.$(`aria/${name}`);
        if (!control)
            fail(`no control named '${name}'`);
        return /** @type {import("puppeteer-core").ElementHandle<Element>} */ (control);
    }

    /** @param {string} name */
    async press(name) {
        const control = await this.control(name);
        await (this.touch ? tap(this.page, control) : control.click());
    }

    /**
     * Presses keys by their names; "Space" is the space bar, which WebDriver BiDi knows only
     * by the character it types.
     * @param {string[]} keys
     */
    async keys(...keys) {
        for (const key of keys)
            await this.page.keyboard.press(/** @type {any} */ (key === "Space" ? " " : key));
    }

    /**
     * The question the accessible tree shows, "3 + 4 =", or undefined. Puppeteer reads the
     * whole tree through Chromium's own protocol; in Firefox the question is read from the
     * names of the labels on screen, as its aria/ queries find them.
     */
    async question() {
        if (engine === "firefox")
            return this.page.evaluate(() => [...document.querySelectorAll("#window [data-control]")]
                .filter((element) => /** @type {HTMLElement} */ (element).offsetParent !== null)
                .map((element) => element.getAttribute("aria-label") ?? (element.textContent ?? "").trim())
                .find((name) => /^\d+ [-+x\u00f7] \d+ =$/.test(name)));
        const snapshot = await this.page.accessibility.snapshot();
        /** @type {string[]} */
        const found = [];
        /** @param {any} node */
        const walk = (node) => {
            if (node.name && /^\d+ [-+x\u00f7] \d+ =$/.test(node.name))
                found.push(node.name);
            (node.children ?? []).forEach(walk);
        };
        walk(snapshot);
        return found[0];
    }

    /** Waits for a question and answers it; returns [question, answer]. @param {number} offset */
    async answer(offset = 0) {
        const asked = await waitFor("a question in the accessible tree", () => this.question(), 5);
        const [a, , b] = asked.split(" ");
        const answer = String(Number(a) + Number(b) + offset);
        await this.page.keyboard.type(answer);
        await this.page.keyboard.press("Enter");
        return [asked.replace(" =", ""), answer];
    }

    /** From the title screen to the first question by keyboard: addition, 0 to 5, 5 seconds. */
    async setUpByKeyboard(name = "ann") {
        await this.expectTitle("Velquist Presents:");
        await this.keys("Enter");
        await this.expectTitle("Quorvel - Your Name");
        await this.page.keyboard.type(name);
        await this.keys("Enter");
        await this.expectTitle("Quorvel - Subjects");
        for (const next of ["Quorvel - Number Range", "Quorvel - Time Limit"]) {
            await this.keys("Tab", "Space", "Enter");
            await this.expectTitle(next);
        }
        await this.keys("Tab", "Space", "Enter");
        await waitFor("the box before the first question", () => this.boxText(), 5);
        await this.keys("Enter");
        await this.expectTitle("Quorvel - Question #1");
    }
}
