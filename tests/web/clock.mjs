// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's clock in every language of the game, in a browser of that language, shows what
// the desktop's clock shows in that locale (a probe of the Qt status line): the time of day
// alone, laid out by the same rules, in the language's digits, before noon and after.
//   node clock.mjs SITE-FOLDER CLOCK-TEXTS-PROGRAM

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { engine, newContext, waitFor, fail, runBrowserTest } from "./harness.mjs";

const [site, probe] = process.argv.slice(2).map((path) => resolve(path));
const spoken = JSON.parse(readFileSync(join(site, "translations/languages.json"), "utf8"));
const times = [[9, 5, 7], [21, 45, 30]];
const written = times.map((time) => time.map((n) => String(n).padStart(2, "0")).join(":"));

/** The desktop's clock at each of the times, in a locale and its language. @param {string} locale */
function desktopClock(locale) {
    const env = { ...process.env, LANG: `${locale}.UTF-8`, LANGUAGE: "", LC_ALL: "", LC_TIME: "", LC_MESSAGES: "", TZ: "UTC" };
    return execFileSync(probe, written, { encoding: "utf8", env, stdio: ["ignore", "pipe", "ignore"] }).split("\n").slice(0, times.length);
}

await runBrowserTest(site, async ({ url, browser }) => {
    const mismatches = [];
    // Chromium takes a locale for each context. Firefox takes its own from the language
    // packs installed with it, so there the clock is checked in its locale, English (its
    // zone is UTC, given when it starts).
    for (const language of engine === "firefox" ? ["en"] : ["en", ...spoken]) {
        const tag = language.replace("_", "-");
        const context = await newContext(browser);
        const page = await context.newPage();
        if (engine !== "firefox") {
            const session = await page.createCDPSession();
            await session.send("Emulation.setLocaleOverride", { locale: tag });
            await session.send("Emulation.setTimezoneOverride", { timezoneId: "UTC" });
        }
        // The browser asks for the language; the time of day is the test's.
        await page.evaluateOnNewDocument((/** @type {string} */ wanted) => {
            Object.defineProperty(navigator, "languages", { get: () => [wanted] });
            const RealDate = Date;
            let now = RealDate.now();
            // @ts-ignore the test's handle on the page's clock
            window.setNow = (/** @type {number} */ ms) => { now = ms; };
            class HeldDate extends RealDate {
                /** @param {any[]} args */
                constructor(...args) {
                    // @ts-ignore
                    if (args.length) super(...args); else super(now);
                }
                static now() { return now; }
            }
            // @ts-ignore
            window.Date = HeldDate;
        }, tag);
        await page.goto(url);
        await waitFor("the page to be ready", () => page.$("body[data-ready]"));
        const expected = desktopClock(language === "en" ? "en_US" : language);
        for (let i = 0; i < times.length; ++i) {
            const [hour, minute, second] = times[i];
            const at = Date.UTC(2026, 11, 15, hour, minute, second);
            await page.evaluate((/** @type {number} */ ms) => /** @type {any} */ (window).setNow(ms), at);
            // The clock looks again once a second: it shows the desktop's text within a few.
            const clock = () => page.$eval(".statusline .clock", (panel) => panel.textContent ?? "");
            const shown = await waitFor(`the desktop's clock "${expected[i]}"`, async () => (await clock()) === expected[i], 4)
                .then(() => expected[i], clock);
            if (shown === expected[i])
                continue;
            // Where the browser's locale data name the time of day otherwise than Qt's (Tamil:
            // Chromium writes "9:05:07 AM", Qt 6.4 "முற்பகல் 9:05:07"), each clock follows its
            // own platform: the page then shows the time and the browser's name for its half.
            const browserHalf = await page.evaluate((/** @type {number} */ ms) => new Intl.DateTimeFormat(undefined,
                { timeStyle: "medium", timeZone: "UTC", numberingSystem: "latn" }).formatToParts(ms)
                .find((part) => part.type === "dayPeriod")?.value ?? "", at);
            const time = `${String(minute).padStart(2, "0")}:${String(second).padStart(2, "0")}`;
            if (browserHalf && !expected[i].includes(browserHalf) && shown.includes(browserHalf) && shown.includes(time)) {
                console.log(`${language} at ${written[i]}: the browser's data write "${shown}", Qt's "${expected[i]}"`);
                continue;
            }
            mismatches.push(`${language} at ${written[i]}: the page shows "${shown}", the desktop "${expected[i]}"`);
        }
        console.log(`${language}: ${expected.join(", ")}`);
        await context.close();
    }
    if (mismatches.length)
        fail(mismatches.join("\n"));
});
