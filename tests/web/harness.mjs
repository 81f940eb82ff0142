// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the site served from localhost, a headless browser of the
// engine asked for (Chromium or Firefox) with the few inputs whose driving differs between
// them, a deadline-based wait, and the skip code for a machine that lacks a program.

import { createServer } from "node:http";
import { existsSync, readFileSync, readdirSync, statSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

export const SKIP = 77;

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
    ".css": "text/css", ".wasm": "application/wasm", ".png": "image/png", ".oga": "audio/ogg",
    ".mp3": "audio/mpeg", ".ttf": "font/ttf", ".woff2": "font/woff2", ".copyright": "text/plain", ".otf": "font/otf", ".json": "application/manifest+json",
    ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
};

/** Ends the test with ctest's skip code, saying what is missing. */
export function skip(/** @type {string} */ why) {
    console.log(`SKIP: ${why}`);
    process.exit(SKIP);
}

/**
 * Serves a folder on 127.0.0.1 at a port the system picks. A test may answer a request
 * itself first (`intercept` returns true where it did): a server that never answers, a
 * captive portal.
 * @param {string} folder
 * @param {(path: string, response: import("node:http").ServerResponse) => boolean} [intercept]
 */
export async function serve(folder, intercept = () => false) {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname));
        if (intercept(path, response))
            return;
        const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
        if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
        response.end(readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(undefined)));
    const address = /** @type {import("node:net").AddressInfo} */ (server.address());
    return { server, url: `http://127.0.0.1:${address.port}/` };
}

/**
 * The engine the browser tests run in: QUORVEL_BROWSER, "chromium" (the default) or
 * "firefox", both driven by puppeteer-core (Chromium over its DevTools protocol, Firefox over
 * WebDriver BiDi).
 */
export const engine = process.env.QUORVEL_BROWSER ?? "chromium";

/** Where Firefox saves downloads: one folder per browser, set by its preferences at launch. */
let firefoxDownloads = "";

/** A headless browser of the chosen engine, or the test skips, naming the program. */
export async function launchBrowser() {
    const puppeteer = await import("puppeteer-core");
    if (engine === "firefox") {
        const executablePath = ["/usr/bin/firefox-esr", "/usr/bin/firefox"].find((p) => existsSync(p));
        if (!executablePath)
            skip("not installed: firefox-esr");
        firefoxDownloads = temporaryFolder();
        return puppeteer.launch({
            browser: "firefox", executablePath, headless: true,
            // The clock's zone as the tests' Chromium has it.
            env: { ...process.env, TZ: "UTC" },
            extraPrefsFirefox: {
                "browser.download.dir": firefoxDownloads, "browser.download.folderList": 2,
                "browser.download.useDownloadDir": true,
                "browser.download.always_ask_before_handling_new_types": false,
                "browser.helperApps.neverAsk.saveToDisk": "application/octet-stream,text/plain",
                // The downloads panel would take the keyboard from the next page.
                "browser.download.alwaysOpenPanel": false,
                // Touch events as a touch screen sends them (the tests touch controls), and
                // sounds without a click first, as Chromium is started.
                "dom.w3c_touch_events.enabled": 1, "media.autoplay.default": 0,
                "media.autoplay.blocking_policy": 0,
            },
        });
    }
    if (engine !== "chromium")
        throw new Error(`QUORVEL_BROWSER is "${engine}": chromium or firefox`);
    const executablePath = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => existsSync(p));
    if (!executablePath)
        skip("not installed: chromium");
    return puppeteer.launch({
        executablePath,
        // No sandbox as root; shared memory in a temporary folder where /dev/shm is small
        // (containers).
        args: ["--no-sandbox", "--headless=new", "--disable-gpu", "--disable-dev-shm-usage",
               "--autoplay-policy=no-user-gesture-required"],
    });
}

/**
 * An empty folder that the page's downloads go to from now on.
 * @param {import("puppeteer-core").Page} page
 */
export async function downloadsOf(page) {
    if (engine === "firefox") {
        for (const name of readdirSync(firefoxDownloads))
            rmSync(join(firefoxDownloads, name), { recursive: true, force: true });
        return firefoxDownloads;
    }
    const folder = temporaryFolder();
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    return folder;
}

/**
 * Text committed into the focused element at once, as an on-screen keyboard or a paste
 * gives it: Chromium's input method path; in Firefox, whose remote protocol has none, the
 * editing command that inserts text, which sends the same beforeinput and input events.
 * @param {import("puppeteer-core").Page} page @param {string} text
 */
export async function insertText(page, text) {
    if (engine === "firefox") {
        await page.evaluate((t) => document.execCommand("insertText", false, t), text);
        return;
    }
    const session = await page.createCDPSession();
    await session.send("Input.insertText", { text });
    await session.detach();
}

/**
 * Text an input method composes (shown first as `preedit`) and then commits. Firefox's remote
 * protocol has no input method: there the text is committed alone.
 * @param {import("puppeteer-core").Page} page @param {string} preedit @param {string} text
 */
export async function compose(page, preedit, text) {
    if (engine === "firefox")
        return insertText(page, text);
    const session = await page.createCDPSession();
    await session.send("Input.imeSetComposition", { text: preedit, selectionStart: preedit.length, selectionEnd: preedit.length });
    await session.send("Input.insertText", { text });
    await session.detach();
}

/**
 * A finger's touch on the middle of an element. Firefox refuses the touch properties
 * puppeteer gives a finger (its angle), so there the touch goes through WebDriver BiDi's
 * plain touch pointer.
 * @param {import("puppeteer-core").Page} page @param {import("puppeteer-core").ElementHandle<Element>} element
 */
export async function tap(page, element) {
    if (engine !== "firefox")
        return element.tap();
    await element.scrollIntoView();
    const box = await element.boundingBox();
    if (!box)
        throw new Error("the element to touch is not on the screen");
    await tapAt(page, box.x + box.width / 2, box.y + box.height / 2);
}

/**
 * A finger's touch at a point of the viewport (CSS pixels).
 * @param {import("puppeteer-core").Page} page @param {number} pointX @param {number} pointY
 */
export async function tapAt(page, pointX, pointY) {
    const x = Math.round(pointX);
    const y = Math.round(pointY);
    if (engine !== "firefox")
        return page.touchscreen.tap(x, y);
    /** @type {any} */ const frame = page.mainFrame();
    await frame.browsingContext.performActions([{
        type: "pointer", id: "finger", parameters: { pointerType: "touch" },
        actions: [{ type: "pointerMove", x, y }, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }],
    }]);
}

/**
 * A screen of this size: a phone (a touch screen with a mobile browser's viewport) or a
 * desktop window. Firefox's remote protocol sets the size and the pixel ratio alone; its
 * touch events are on for every page (see launchBrowser).
 * @param {import("puppeteer-core").Page} page
 * @param {{width: number, height: number, mobile?: boolean, touch?: boolean, scale?: number}} screen
 */
export function emulateScreen(page, { width, height, mobile = false, touch = mobile, scale = 1 }) {
    if (engine === "firefox")
        return page.setViewport({ width, height, deviceScaleFactor: scale });
    return page.setViewport({ width, height, isMobile: mobile, hasTouch: touch, deviceScaleFactor: scale });
}

/**
 * A browser context of its own (its own cache and service worker). Chromium at times answers
 * the request for one made just after another was closed with "Session with given id not
 * found"; asked again, it makes it.
 * @param {import("puppeteer-core").Browser} browser
 */
export async function newContext(browser) {
    for (let attempt = 1; ; ++attempt) {
        try {
            return await browser.createBrowserContext();
        } catch (error) {
            if (attempt === 3 || !String(error).includes("Session with given id not found"))
                throw error;
        }
    }
}

/** A folder of the test's own, removed when the process ends. */
export function temporaryFolder() {
    const folder = mkdtempSync(join(tmpdir(), "quorvel-web."));
    process.on("exit", () => rmSync(folder, { recursive: true, force: true }));
    return folder;
}

/**
 * Polls until the check gives a true value or the seconds have passed on the clock; the
 * failure says what was waited for.
 * @template T
 * @param {string} what
 * @param {() => Promise<T>} check
 * @param {number} seconds
 * @returns {Promise<T>}
 */
export async function waitFor(what, check, seconds = 10) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const value = await check();
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`waited ${seconds} s for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

/**
 * Runs a browser test on a site: serves it on localhost, starts the browser, runs the test,
 * says PASS or FAIL with the reason, and ends the process with its status. A test that
 * serves other folders too (`serveAlso`) has them closed with the rest.
 * @param {string} site
 * @param {(context: {url: string, browser: import("puppeteer-core").Browser,
 *                    server: import("node:http").Server,
 *                    serveAlso: typeof serve}) => Promise<void>} test
 */
export async function runBrowserTest(site, test) {
    const { server, url } = await serve(site);
    const servers = [server];
    /** @type {typeof serve} */
    const serveAlso = async (folder, intercept) => {
        const served = await serve(folder, intercept);
        servers.push(served.server);
        return served;
    };
    const browser = await launchBrowser();
    let status = 0;
    try {
        await test({ url, browser, server, serveAlso });
        console.log(`PASS (${engine})`);
    } catch (error) {
        console.error(`FAIL (${engine}): ${error instanceof Error ? error.message : error}`);
        status = 1;
    } finally {
        await browser.close();
        for (const each of servers) {
            each.closeAllConnections();
            each.close();
        }
    }
    process.exit(status);
}

/** Fails the test with a message. */
export function fail(/** @type {string} */ message) {
    throw new Error(message);
}
