// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page with its title screen in it, in every language of the game: the window
// the page's own builder makes from the game's form, with the controls the title screen
// shows, kept in one template for each language. The page's first script puts the one of
// the browser's language in the window, so that the title screen is drawn with the page,
// before the game has loaded; the game then builds the window again and takes over.
//   node prerender.mjs SITE-FOLDER PAGE-TEMPLATE OUTPUT

import { readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { installStaticDocument } from "./static_dom.mjs";

const [site, template, output] = process.argv.slice(2).map((path) => resolve(path));
installStaticDocument();
const { Game } = await import(pathToFileURL(join(site, "bridge.js")).href);
const { Page } = await import(pathToFileURL(join(site, "page.js")).href);
const createQuorvel = (await import(pathToFileURL(join(site, "quorvel.mjs")).href)).default;
const wasmBinary = readFileSync(join(site, "quorvel.wasm"));
const languages = JSON.parse(readFileSync(join(site, "translations/languages.json"), "utf8"));

/**
 * The title screen in one language, as a template element.
 * @param {string} language "en", or a language of translations/
 */
async function titleScreen(language) {
    // A game of its own for each language: texts are added before the game starts.
    const game = new Game(await createQuorvel({ wasmBinary }));
    if (language !== "en")
        game.addTranslations(JSON.parse(readFileSync(join(site, `translations/${language}.json`), "utf8")));
    const form = game.start();
    const root = /** @type {any} */ (document).createElement("div");
    new Page(root, form);
    const screen = /** @type {any} */ (document).createElement("template");
    // With it, what the page says in that language where the game cannot start.
    Object.assign(screen.dataset, {
        language, caption: form.caption, dir: root.dir, style: root.style.cssText,
        width: form.window.width, height: form.window.height,
        title: form.window.applicationTitle, cannotStart: form.window.cannotStartText,
        needsServing: form.window.needsServingText,
    });
    screen.append(...root.children.filter((/** @type {any} */ element) =>
        !element.hidden && !element.classList.contains("hidden-description")));
    return screen.outerHTML;
}

const screens = [];
for (const language of ["en", ...languages])
    screens.push(await titleScreen(language));
let page = readFileSync(template, "utf8");
// The page's caption and the application's title, the English game's, until the page's
// language is chosen.
const english = new Game(await createQuorvel({ wasmBinary })).start();
/** @param {string} text */
const escaped = (text) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll('"', "&quot;");
const filled = {
    "<!-- the title screens -->": screens.join("\n"),
    "@caption@": escaped(english.caption),
    "@title@": escaped(english.window.applicationTitle),
};
for (const [marker, text] of Object.entries(filled)) {
    if (!page.includes(marker))
        throw new Error(`${template} has no ${marker}`);
    page = page.replaceAll(marker, text);
}
writeFileSync(output, page);
