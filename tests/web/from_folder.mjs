// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page opened from a folder (a file:// address), where the browser runs no module: its
// title screen says how to serve the folder, in the player's language.
//   node from_folder.mjs SITE-FOLDER

import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { newContext, runBrowserTest, waitFor, fail } from "./harness.mjs";

const site = resolve(process.argv[2] ?? "");
const english = "Quorvel runs in a browser only from a web server. In the game's folder, run: python3 -m http.server, then open http://localhost:8000/";
const rows = JSON.parse(readFileSync(join(site, "translations/de.json"), "utf8"));
const german = rows.find((/** @type {string[]} */ row) => row[1] === english)?.[3];

await runBrowserTest(site, async ({ browser }) => {
    for (const [languages, wanted] of [[["en-US"], english], [["de-DE"], german]]) {
        const context = await newContext(browser);
        const page = await context.newPage();
        await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, "languages", { get: () => list }), languages);
        await page.goto(pathToFileURL(join(site, "index.html")).href);
        const said = await waitFor("the word on serving the folder", () => page.$eval("#needs-serving", (note) => note.textContent)
            .catch(() => null), 10);
        if (!wanted || said !== wanted)
            fail(`${languages}: the page opened from a folder says '${said}', not '${wanted}'`);
        await context.close();
    }
});
