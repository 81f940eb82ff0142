// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page with its title screen in it, in every language of the game: the window
// the page's own builder makes from the game's form, with the controls the title screen
// shows, kept in one template for each language. The page's first script puts the one of
// the browser's language in the window, so that the title screen is drawn with the page,
// before the game has loaded; the game then builds the window again and takes over. Beside
// the page, the web manifest in each language.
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

/** @param {string} text */
const escaped = (text) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll('"', "&quot;");

/**
 * The title screen in one language, as a template element.
 * @param {string} language "en", or a language of translations/
 * @param {string[]} withoutScripts gets what the page says in it without scripts
 */
async function titleScreen(language, withoutScripts) {
    // A game of its own for each language: texts are added before the game starts.
    const game = new Game(await createQuorvel({ wasmBinary }));
    if (language !== "en")
        game.addTranslations(JSON.parse(readFileSync(join(site, `translations/${language}.json`), "utf8")));
    const form = game.start();
    const root = /** @type {any} */ (document).createElement("div");
    new Page(root, form);
    const screen = /** @type {any} */ (document).createElement("template");
    withoutScripts.push(`<p lang="${language.replace("_", "-")}" dir="${root.dir || "ltr"}">${escaped(form.window.needsScriptsText)}</p>`);
    // The web manifest in that language, for a browser that installs the game from the page
    // in it: the English one is the site's own.
    const manifest = language === "en" ? "manifest.webmanifest" : `manifest-${language}.webmanifest`;
    if (language !== "en") {
        const english = JSON.parse(readFileSync(join(site, "manifest.webmanifest"), "utf8"));
        writeFileSync(join(site, manifest), `${JSON.stringify({
            ...english, lang: language.replace("_", "-"), dir: root.dir || "ltr", description: form.window.descriptionText,
        }, null, 2)}\n`);
    }
    // With it, what the page says in that language where the game cannot start.
    Object.assign(screen.dataset, {
        manifest,
        language, caption: form.caption, dir: root.dir, style: root.style.cssText,
        width: form.window.width, height: form.window.height,
        title: form.window.applicationTitle, cannotStart: form.window.cannotStartText,
        needsServing: form.window.needsServingText, needsScripts: form.window.needsScriptsText,
    });
    screen.append(...root.children.filter((/** @type {any} */ element) =>
        !element.hidden && !element.classList.contains("hidden-description")));
    return screen.outerHTML;
}

const screens = [];
/** What the page says without scripts, in every language: it cannot tell the browser's. */
const withoutScripts = [];
for (const language of ["en", ...languages])
    screens.push(await titleScreen(language, withoutScripts));
let page = readFileSync(template, "utf8");
// The page's caption and the application's title, the English game's, until the page's
// language is chosen.
const english = new Game(await createQuorvel({ wasmBinary })).start();
const filled = {
    "<!-- the title screens -->": screens.join("\n"),
    "<!-- without scripts -->": withoutScripts.join("\n"),
    "@caption@": escaped(english.caption),
    "@title@": escaped(english.window.applicationTitle),
};
for (const [marker, text] of Object.entries(filled)) {
    if (!page.includes(marker))
        throw new Error(`${template} has no ${marker}`);
    page = page.replaceAll(marker, text);
}
writeFileSync(output, page);
