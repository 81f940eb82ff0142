// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the site served from localhost, headless Chromium, a
// deadline-based wait, and the skip code for a machine that lacks a program.

import { createServer } from "node:http";
import { existsSync, readFileSync, statSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

export const SKIP = 77;

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
    ".css": "text/css", ".wasm": "application/wasm", ".png": "image/png", ".oga": "audio/ogg",
    ".ttf": "font/ttf", ".woff2": "font/woff2", ".copyright": "text/plain", ".otf": "font/otf", ".json": "application/manifest+json",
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

/** Headless Chromium through puppeteer-core, or the test skips. */
export async function browser() {
    const executablePath = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => existsSync(p));
    if (!executablePath)
        skip("not installed: chromium");
    const puppeteer = await import("puppeteer-core");
    return puppeteer.launch({
        executablePath,
        // No sandbox as root; shared memory in a temporary folder where /dev/shm is small
        // (containers).
        args: ["--no-sandbox", "--headless=new", "--disable-gpu", "--disable-dev-shm-usage",
               "--autoplay-policy=no-user-gesture-required"],
    });
}

/**
 * A browser context of its own (its own cache and service worker). Chromium at times answers
 * the request for one made just after another was closed with "Session with given id not
 * found"; asked again, it makes it.
 * @param {import("puppeteer-core").Browser} chromium
 */
export async function newContext(chromium) {
    for (let attempt = 1; ; ++attempt) {
        try {
            return await chromium.createBrowserContext();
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
 * Runs a browser test on a site: serves it on localhost, starts Chromium, runs the test,
 * says PASS or FAIL with the reason, and ends the process with its status. A test that
 * serves other folders too (`serveAlso`) has them closed with the rest.
 * @param {string} site
 * @param {(context: {url: string, chromium: import("puppeteer-core").Browser,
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
    const chromium = await browser();
    let status = 0;
    try {
        await test({ url, chromium, server, serveAlso });
        console.log("PASS");
    } catch (error) {
        console.error(`FAIL: ${error instanceof Error ? error.message : error}`);
        status = 1;
    } finally {
        await chromium.close();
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
