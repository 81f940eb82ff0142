// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page offline: after a first visit the server goes away and the network is cut; a
// reload still plays a whole game, to its results.
//   node offline.mjs SITE-FOLDER

import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { waitFor, fail, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");
const { release, kept } = JSON.parse(readFileSync(join(site, "precache.json"), "utf8"));

await runBrowserTest(site, async ({ url, chromium, server }) => {
    const page = await chromium.newPage();
    const player = new Player(page);
    await player.open(url);
    await waitFor("the service worker to hold the page", () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return navigator.serviceWorker.controller !== null;
    }), 10);
    await waitFor("every file of the site to be kept", () => page.evaluate(async (name, count) =>
        (await (await caches.open(name)).keys()).length >= count, `quorvel-${release}`, kept.length), 10);

    server.closeAllConnections();
    server.close();
    await page.setOfflineMode(true);
    await page.reload();
    await waitFor("the page to be ready offline", () => page.$("body[data-ready]"), 10);
    await player.setUpByKeyboard("ann");
    await player.answer();
    await player.expectTitle("Quorvel - Question #2");
    await player.keys("Escape");
    await player.expectTitle("Quorvel - Results");
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
    console.log(`offline: ${kept.length} files kept, a game played after a reload`);
});
