// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's releases and its service worker, against one local server:
// - a second build deployed after a first visit: a reload still runs the first release
//   whole (its page and its scripts), and the next visit the second one whole;
// - a server that accepts the connection and never answers: the kept release plays at once;
// - a query string keeps no second copy of the page;
// - a captive portal that answers the game's module with its own page: nothing of it is kept,
//   and where the game cannot start the page says so in the player's language.
//   node releases.mjs SITE-FOLDER RELEASE-SCRIPT WORKER-TEMPLATE

import { execFileSync } from "node:child_process";
import { cpSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { newContext, runBrowserTest, temporaryFolder, waitFor, fail } from "./harness.mjs";

const [site, releaseScript, workerTemplate] = process.argv.slice(2).map((each) => resolve(each));
const MARK = "second build";

/** A copy of the site to deploy and change. */
function deployed() {
    const folder = temporaryFolder();
    cpSync(site, folder, { recursive: true });
    return folder;
}

/** The release the folder's site is, from its list. @param {string} folder */
function releaseOf(folder) {
    return JSON.parse(readFileSync(join(folder, "precache.json"), "utf8"));
}

/** A second build in the folder: its page and its script changed, its release named anew. @param {string} folder */
function buildAgain(folder) {
    const { kept, whenNeeded } = releaseOf(folder);
    writeFileSync(join(folder, "index.html"), readFileSync(join(folder, "index.html"), "utf8").replace("</body>", `<!-- ${MARK} -->\n</body>`));
    writeFileSync(join(folder, "main.js"), `${readFileSync(join(folder, "main.js"), "utf8")}\n// ${MARK}\n`);
    execFileSync("python3", [releaseScript, folder, workerTemplate, ...kept.map((/** @type {{url: string}} */ e) => e.url), "--",
                             ...whenNeeded.map((/** @type {{url: string}} */ e) => e.url)]);
}

/** Which builds the page and its script came from. @param {import("puppeteer-core").Page} page */
function buildsSeen(page) {
    return page.evaluate(async (mark) => {
        const script = await (await fetch("main.js")).text();
        return `page ${document.documentElement.outerHTML.includes(mark) ? 2 : 1}, script ${script.includes(mark) ? 2 : 1}`;
    }, MARK);
}

/** @param {import("puppeteer-core").Page} page */
async function ready(page, seconds = 10) {
    await waitFor("the page to be ready", () => page.$("body[data-ready]"), seconds);
}

/** @param {import("puppeteer-core").Page} page @param {string} release */
async function keptWhole(page, release, count) {
    await waitFor(`release ${release} to be kept`, () => page.evaluate(async (name, wanted) =>
        navigator.serviceWorker.controller !== null && (await caches.has(name))
        && (await (await caches.open(name)).keys()).length >= wanted, `quorvel-${release}`, count), 15);
}

await runBrowserTest(site, async ({ browser, serveAlso }) => {
    // Two builds under one server.
    const folder = deployed();
    let never = false;
    const { url } = await serveAlso(folder, () => never);
    const first = releaseOf(folder);
    const context = await newContext(browser);
    let page = await context.newPage();
    await page.goto(url);
    await ready(page);
    await keptWhole(page, first.release, first.kept.length + 1);

    buildAgain(folder);
    const second = releaseOf(folder);
    if (second.release === first.release)
        fail("the second build was not named as another release");
    await page.reload();
    await ready(page);
    if (await buildsSeen(page) !== "page 1, script 1")
        fail(`the reload mixed the releases: ${await buildsSeen(page)}`);
    await waitFor("the second release to wait for the next visit", () => page.evaluate(async () =>
        (await navigator.serviceWorker.getRegistration())?.waiting !== null
        && (await navigator.serviceWorker.getRegistration())?.waiting !== undefined), 15);
    await page.close();

    page = await context.newPage();
    await page.goto(url);
    await ready(page);
    if (await buildsSeen(page) !== "page 2, script 2")
        fail(`the next visit is not the second release whole: ${await buildsSeen(page)}`);
    await keptWhole(page, second.release, second.kept.length + 1);
    const kept = await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith("quorvel")));
    if (JSON.stringify(kept) !== JSON.stringify([`quorvel-${second.release}`]))
        fail(`the caches kept are ${JSON.stringify(kept)}`);

    // A query string answers with the kept page and keeps no copy of it.
    const before = await page.evaluate(async (name) => (await (await caches.open(name)).keys()).length, `quorvel-${second.release}`);
    for (const query of ["?a=1", "?b=2&c"]) {
        await page.goto(url + query);
        await ready(page);
    }
    const after = await page.evaluate(async (name) => (await (await caches.open(name)).keys()).length, `quorvel-${second.release}`);
    if (after !== before)
        fail(`a query string kept more copies: ${before} entries, then ${after}`);

    // A server that takes the connection and never answers: the kept release plays at once.
    never = true;
    await page.close();
    page = await context.newPage();
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await ready(page, 5);
    await context.close();

    // A captive portal as a new release comes: the game's module is answered with the
    // portal's page. The new release is not kept, and the kept one still plays.
    const portalFolder = deployed();
    let portalOn = false;
    const portal = await serveAlso(portalFolder, (path, response) => {
        if (!portalOn || !path.endsWith("quorvel.wasm"))
            return false;
        response.writeHead(200, { "Content-Type": "text/html" }).end("<html><body>Sign in to the network</body></html>");
        return true;
    });
    const fresh = await newContext(browser);
    let visitor = await fresh.newPage();
    await visitor.goto(portal.url);
    await ready(visitor);
    const kept1 = releaseOf(portalFolder);
    await keptWhole(visitor, kept1.release, kept1.kept.length + 1);
    buildAgain(portalFolder);
    portalOn = true;
    const tried = await visitor.evaluate(async () => {
        const registration = /** @type {ServiceWorkerRegistration} */ (await navigator.serviceWorker.getRegistration());
        await registration.update();
        const deadline = Date.now() + 15000;
        while (registration.installing && Date.now() < deadline)
            await new Promise((resolve) => setTimeout(resolve, 50));
        return { installing: registration.installing !== null, waiting: registration.waiting !== null };
    });
    if (tried.installing || tried.waiting)
        fail(`a release with the portal's page for its module was ${tried.installing ? "still being kept" : "kept"}`);
    const modules = await visitor.evaluate(async () => {
        const sizes = [];
        for (const name of await caches.keys()) {
            const module = await (await caches.open(name)).match("quorvel.wasm");
            if (module)
                sizes.push((await module.arrayBuffer()).byteLength);
        }
        return sizes;
    });
    const moduleSize = kept1.kept.find((/** @type {{url: string}} */ e) => e.url === "quorvel.wasm").size;
    if (modules.some((size) => size !== moduleSize))
        fail(`a kept module is not the game's: sizes ${modules}`);
    await visitor.close();
    visitor = await fresh.newPage();
    await visitor.goto(portal.url);
    await ready(visitor);
    await fresh.close();

    // A first visit, in German, behind the portal: the game cannot start, and the page says
    // so in German, as the translation says, with the application's title.
    const german = await newContext(browser);
    const behind = await german.newPage();
    await behind.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", { get: () => ["de-DE"] }));
    await behind.goto(portal.url);
    const box = await waitFor("the error box", () => behind.$eval("#box", (dialog) =>
        (/** @type {HTMLDialogElement} */ (dialog).open
            ? [dialog.querySelector("h2")?.textContent, dialog.querySelector("p")?.textContent] : null)), 10);
    const rows = JSON.parse(readFileSync(join(site, "translations/de.json"), "utf8"));
    const wanted = rows.find((/** @type {string[]} */ row) => row[1] === "Quorvel could not start. Reload the page to try again.")?.[3];
    if (!wanted || box[1] !== wanted || box[0] !== "Quorvel 3.1")
        fail(`the box behind the portal says ${JSON.stringify(box)}, not '${wanted}'`);
    await german.close();
    console.log(`releases ${first.release} then ${second.release}, each whole; a portal's answer kept nowhere`);
});
