// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run once the page is read, before the page's first frame: chooses the player's language,
// puts the title screen written into the page for it in the window, and fits the window to
// the screen. So the title screen is drawn with the page; the game, asked for once that frame
// is drawn, builds the window again from its form and takes over. Until then the window
// takes no input.

/**
 * The first of the browser's languages that the game speaks ("de-AT" finds "de", "pt"
 * finds "pt_BR"), or null for English.
 * @param {readonly string[]} wanted @param {string[]} spoken
 * @returns {string|null}
 */
function chooseLanguage(wanted, spoken) {
    for (const language of wanted) {
        const code = language.replace("-", "_");
        const base = code.split("_")[0].toLowerCase();
        if (base === "en")
            return null;
        const exact = spoken.find((s) => s.toLowerCase() === code.toLowerCase());
        const sameLanguage = spoken.find((s) => s.split("_")[0].toLowerCase() === base);
        if (exact ?? sameLanguage)
            return exact ?? sameLanguage ?? null;
    }
    return null;
}

/**
 * Asks for the game's scripts and its module, all at once. Asked for with the page, they
 * would be fetched and compiled while the browser lays out and draws the title screen, and
 * hold up its first frame.
 */
function loadGame() {
    const preload = (/** @type {string} */ rel, /** @type {string} */ href, /** @type {Record<string, string>} */ more = {}) => {
        const link = document.createElement("link");
        Object.assign(link, { rel, href, ...more });
        document.head.append(link);
    };
    for (const module of ["bridge.js", "page.js", "sounds.js", "quorvel.mjs"])
        preload("modulepreload", module);
    preload("preload", "quorvel.wasm", { as: "fetch", type: "application/wasm", crossOrigin: "anonymous" });
    const main = document.createElement("script");
    main.type = "module";
    main.src = "main.js";
    document.head.append(main);
}

// Once the frame the title screen is drawn in has been made; at once in a tab not shown,
// which makes no frames.
if (document.visibilityState === "visible")
    requestAnimationFrame(() => setTimeout(loadGame, 0));
else
    setTimeout(loadGame, 0);

(() => {
    const root = /** @type {HTMLElement} */ (document.getElementById("window"));
    const screens = /** @type {HTMLTemplateElement[]} */ ([...document.querySelectorAll("template[data-language]")]);
    const spoken = screens.map((screen) => screen.dataset.language ?? "").filter((language) => language !== "en");
    const language = chooseLanguage(navigator.languages ?? [navigator.language], spoken) ?? "en";
    // The game reads the choice from here, and the page what it says where the game cannot start.
    document.documentElement.dataset.language = language;
    document.documentElement.lang = language.replace("_", "-");
    const screen = screens.find((each) => each.dataset.language === language);
    if (!screen)
        return;
    document.documentElement.dataset.title = screen.dataset.title ?? "";
    document.documentElement.dataset.cannotStart = screen.dataset.cannotStart ?? "";
    document.documentElement.dataset.needsScripts = screen.dataset.needsScripts ?? "";
    // Styles come as data, set here: the page's policy ignores style attributes in markup.
    const title = /** @type {DocumentFragment} */ (screen.content.cloneNode(true));
    for (const element of /** @type {NodeListOf<HTMLElement>} */ (title.querySelectorAll("[data-style]"))) {
        element.style.cssText = element.dataset.style ?? "";
        element.removeAttribute("data-style");
    }
    root.style.cssText = screen.dataset.style ?? "";
    root.dir = screen.dataset.dir ?? "ltr";
    root.inert = true;
    root.replaceChildren(title);
    document.title = screen.dataset.caption ?? document.title;
    // A browser that installs the game names and describes it in the page's language.
    document.querySelector('link[rel="manifest"]')?.setAttribute("href", screen.dataset.manifest ?? "manifest.webmanifest");
    /** @type {HTMLElement} */ (document.getElementById("caption")).textContent = document.title;

    // The window at the largest size that the screen shows whole, its proportions kept, and
    // centred: measured on the visual viewport (what the screen shows, less an on-screen
    // keyboard), again as the screen turns or the window is resized. The window is placed
    // fixed at the top left corner and moved by its transform, so it never widens the page
    // it is measured on.
    const width = Number(screen.dataset.width);
    const height = Number(screen.dataset.height);
    // Where the game's keypad shows, it takes the room below the window in portrait and
    // beside it in landscape.
    const keypad = /** @type {HTMLElement} */ (document.getElementById("keypad"));
    const fit = () => {
        const view = window.visualViewport;
        const viewWidth = view ? view.width : document.documentElement.clientWidth;
        const viewHeight = view ? view.height : document.documentElement.clientHeight;
        const x0 = view ? view.offsetLeft : 0;
        const y0 = view ? view.offsetTop : 0;
        const portrait = viewHeight >= viewWidth;
        const keys = !keypad.hidden;
        const roomWidth = keys && !portrait ? viewWidth * 0.62 : viewWidth;
        const roomHeight = keys && portrait ? viewHeight * 0.55 : viewHeight;
        const scale = Math.min(roomWidth / width, roomHeight / height);
        const left = x0 + (roomWidth - width * scale) / 2;
        const top = y0 + (roomHeight - height * scale) / 2;
        root.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
        if (keys) {
            Object.assign(keypad.style, portrait
                ? { left: `${x0}px`, top: `${y0 + roomHeight}px`, width: `${viewWidth}px`, height: `${viewHeight - roomHeight}px` }
                : { left: `${x0 + roomWidth}px`, top: `${y0}px`, width: `${viewWidth - roomWidth}px`, height: `${viewHeight}px` });
        }
    };
    // The game asks for a new fit when the keypad comes or goes.
    window.addEventListener("quorvel-fit", fit);
    // Opened from a folder, the browser runs no module of the page: the title screen says
    // how to serve the folder, in the player's language.
    if (location.protocol === "file:") {
        const note = document.createElement("p");
        note.id = "needs-serving";
        note.setAttribute("role", "alert");
        note.textContent = screen.dataset.needsServing ?? "";
        note.dir = root.dir;
        document.body.append(note);
    }
    window.addEventListener("resize", fit);
    window.visualViewport?.addEventListener("resize", fit);
    window.visualViewport?.addEventListener("scroll", fit);
    fit();
})();
