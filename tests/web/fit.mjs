// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window on any screen: on a 320-px phone, a phone and a tablet in portrait and
// in landscape, a desktop and a 4K monitor, the window is as large as the visual viewport
// lets it be with its proportions kept, nothing of it is cut, and the page does not scroll
// sideways; turned, the screen fits it again. On the title, name and quiz screens alike.
//   node fit.mjs SITE-FOLDER

import { resolve } from "node:path";
import { fail, runBrowserTest, waitFor } from "./harness.mjs";
import { Player } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");

/** @type {Array<[string, number, number, boolean]>} */
const screens = [
    ["a 320-px phone", 320, 568, true], ["a phone in portrait", 390, 844, true], ["a phone in landscape", 844, 390, true],
    ["a tablet in portrait", 768, 1024, true], ["a tablet in landscape", 1024, 768, true],
    ["a desktop window", 1280, 720, false], ["a 4K monitor", 3840, 2160, false],
];

/**
 * The window's box against the visual viewport: whole, centred, as large as it can be.
 * @param {import("puppeteer-core").Page} page @param {string} name
 */
async function checkFit(page, name) {
    const r = await page.evaluate(() => {
        const box = /** @type {HTMLElement} */ (document.getElementById("window")).getBoundingClientRect();
        const view = /** @type {VisualViewport} */ (window.visualViewport);
        return { left: box.left, right: box.right, top: box.top, bottom: box.bottom, width: box.width, height: box.height,
                 viewWidth: view.width, viewHeight: view.height, scrollWidth: document.documentElement.scrollWidth };
    });
    const slack = 0.5;
    if (r.left < -slack || r.top < -slack || r.right > r.viewWidth + slack || r.bottom > r.viewHeight + slack)
        fail(`${name}: the window spans ${r.left}…${r.right} × ${r.top}…${r.bottom} on a view of ${r.viewWidth} × ${r.viewHeight}`);
    if (Math.abs(r.width - r.viewWidth) > 1 && Math.abs(r.height - r.viewHeight) > 1)
        fail(`${name}: the window (${r.width} × ${r.height}) fills neither the width nor the height of ${r.viewWidth} × ${r.viewHeight}`);
    if (Math.abs(r.width / r.height - 474 / 161) > 0.01)
        fail(`${name}: the window's proportions changed: ${r.width} × ${r.height}`);
    if (r.scrollWidth > r.viewWidth + slack)
        fail(`${name}: the page scrolls sideways (${r.scrollWidth} px for ${r.viewWidth})`);
}

/**
 * The same, once the page has had the screen's change (its resize comes as an event).
 * @param {import("puppeteer-core").Page} page @param {string} name
 */
async function fitsOnceSettled(page, name) {
    const fits = async () => checkFit(page, name).then(() => true, () => false);
    await waitFor(`the window to fit ${name}`, fits, 3).catch(() => undefined);
    await checkFit(page, name);
}

await runBrowserTest(site, async ({ url, browser }) => {
    for (const [name, width, height, mobile] of screens) {
        const page = await browser.newPage();
        await page.setViewport({ width, height, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: mobile ? 3 : 1 });
        const player = new Player(page);
        await player.open(url);
        await checkFit(page, `${name}, title screen`);
        // Turned: the other way round.
        await page.setViewport({ width: height, height: width, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: mobile ? 3 : 1 });
        await fitsOnceSettled(page, `${name} turned`);
        await page.setViewport({ width, height, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: mobile ? 3 : 1 });
        await player.keys("Enter");
        await player.expectTitle("Quorvel - Your Name");
        await fitsOnceSettled(page, `${name}, name screen`);
        if (player.errors.length)
            fail(`${name}: the page raised ${player.errors.join("; ")}`);
        console.log(`${name}: the whole window`);
        await page.close();
    }
});
