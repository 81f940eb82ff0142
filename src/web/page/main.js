// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: passes what the player does to the game and applies, in their order, the
// effects the game answers with.

import { Game, KeyKind } from "./bridge.js";
import { Page } from "./page.js";
import { TouchReach } from "./reach.js";
import { Sounds } from "./sounds.js";

/** @typedef {import("./bridge.js").Effect} Effect */
/** @typedef {import("./bridge.js").Reply} Reply */

const root = /** @type {HTMLElement} */ (document.getElementById("window"));
const dialog = /** @type {HTMLDialogElement} */ (document.getElementById("box"));
const live = /** @type {HTMLElement} */ (document.getElementById("announcements"));
const report = /** @type {HTMLElement} */ (document.getElementById("report"));
const entry = /** @type {HTMLInputElement} */ (document.getElementById("entry"));

/** The application's title, the error box's caption, as the page was written with it. */
const applicationTitle = document.documentElement.dataset.title ?? "";
/**
 * The direction of the language the page speaks, which the window carries (early.js sets it
 * with the title screen): the texts outside the window (the box, the last words) take it too.
 */
const languageDirection = () => document.getElementById("window")?.dir || "ltr";
/** Whether the game has started; before, a failure is one of starting. */
let started = false;

/**
 * Shows the application's error box for a failure of the page itself: where the game could
 * not start (its module could not be fetched, or came damaged), what to do, in the player's
 * language; once it runs, the failure's own text.
 */
function pageFailed(/** @type {unknown} */ error) {
    const caption = /** @type {HTMLElement} */ (dialog.querySelector("h2"));
    const text = /** @type {HTMLElement} */ (dialog.querySelector("p"));
    caption.textContent = applicationTitle;
    const said = error instanceof Error ? error.message : String(error);
    if (started) {
        text.textContent = `${said}.`;
    } else {
        console.error(said);
        // A browser without WebAssembly is told what a browser without scripts is told.
        const { cannotStart, needsScripts } = document.documentElement.dataset;
        text.textContent = (typeof WebAssembly === "undefined" ? needsScripts : cannotStart) ?? said;
    }
    dialog.dir = languageDirection();
    if (!dialog.open)
        dialog.showModal();
}

/**
 * The texts of the language the page chose (early.js), or null for English.
 * @returns {Promise<Array<[string, string, string, string]>|null>}
 */
async function chosenLanguagesTexts() {
    const language = document.documentElement.dataset.language;
    if (!language || language === "en")
        return null;
    return (await fetch(`translations/${language}.json`)).json();
}

/**
 * A time format's parts as the game takes them (WebGame.cpp): each one's kind, whether it
 * shows a letter or a bracket, and its text.
 * @param {Intl.DateTimeFormatPart[]} parts
 * @returns {string}
 */
function takenApart(parts) {
    /** @type {Record<string, string>} */
    const kinds = { hour: "h", minute: "m", second: "s", dayPeriod: "a", literal: "l" };
    return parts.map(({ type, value }) =>
        `${kinds[type] ?? "z"}${/[\p{L}()[\]]/u.test(value) ? "1" : "0"}${value.replaceAll("\u001e", "")}`).join("\u001e");
}

async function main() {
    const [game, texts] = await Promise.all([Game.load(), chosenLanguagesTexts()]);
    if (texts)
        game.addTranslations(texts);
    const form = game.start();
    started = true;
    // The window built from the form takes over the title screen drawn with the page.
    const page = new Page(root, form);
    root.inert = false;
    const sounds = new Sounds();
    /** @param {string} text the window's caption: the page's title and its heading */
    const setCaption = (text) => {
        document.title = text;
        /** @type {HTMLElement} */ (document.getElementById("caption")).textContent = text;
    };
    setCaption(form.caption);
    let composedAccepted = false;
    let boxOpen = false;
    let ended = false;
    let firstAnnouncement = true;
    /** @type {Set<number>} the boxes the game last ticked */
    const checkedByGame = new Set();

    /** @param {Effect} effect */
    function apply(effect) {
        const element = effect.c === undefined ? null : page.elements[effect.c];
        switch (effect.t) {
        case "show":
            if (element) element.hidden = false;
            break;
        case "hide":
            if (element) {
                // The focus goes to the window itself, as on the desktop, and the pointer
                // that rested on the control now rests on the window.
                if (element.contains(document.activeElement))
                    root.focus();
                if (element.matches(":hover"))
                    page.hint.textContent = form.window.hint;
                element.hidden = true;
            }
            break;
        case "title":
            setCaption(effect.text ?? "");
            break;
        case "caption":
            if (effect.c !== undefined) page.setCaption(effect.c, effect.text ?? "");
            break;
        case "width":
            if (element) element.style.width = `${effect.width}px`;
            break;
        case "check":
            if (element && effect.c !== undefined) {
                /** @type {HTMLInputElement} */ (page.target(element)).checked = !!effect.on;
                if (effect.on)
                    checkedByGame.add(effect.c);
                else
                    checkedByGame.delete(effect.c);
            }
            break;
        case "enable":
            if (element) page.target(element).toggleAttribute("disabled", !effect.on);
            break;
        case "edit":
            if (element) /** @type {HTMLInputElement} */ (page.target(element)).value = effect.text ?? "";
            break;
        case "composed":
            composedAccepted = !!effect.on;
            numbersTyped = composedAccepted && !!effect.number;
            entry.inputMode = effect.number ? "numeric" : "text";
            showKeypad();
            takeText();
            break;
        case "box":
            showBox(effect.caption ?? "", effect.text ?? "", effect.button || "OK");
            break;
        case "sound":
            sounds.play(effect.kind === "wrong" ? "wrong" : "right");
            break;
        case "announce":
            announce(effect.text ?? "");
            break;
        case "results":
            // No key is no file: with nothing answered the desktop creates none either.
            if (effect.bytes)
                download(effect.bytes);
            break;
        case "print":
            print(effect);
            break;
        case "end":
            ended = true;
            root.hidden = true;
            document.title = form.window.applicationTitle;
            {
                const last = /** @type {HTMLElement} */ (document.getElementById("ended"));
                last.textContent = form.window.endedText;
                last.dir = languageDirection();
                last.hidden = false;
            }
            break;
        default:
            break; // the alarm is the game's own: it looks at the clock on every tick
        }
    }

    /** @param {Reply} reply @returns {boolean} whether the game took the event */
    function applyAll(reply) {
        for (const effect of reply.effects)
            apply(effect);
        if (reply.effects.length)
            reachFingers();
        return reply.taken;
    }

    /** @param {() => Reply} send @returns {boolean} */
    function pass(send) {
        if (ended)
            return false;
        firstAnnouncement = true;
        try {
            return applyAll(send());
        } catch (error) {
            pageFailed(error);
            return true;
        }
    }

    // On the screens that take typed text, the entry holds the focus unless a control has
    // it: input methods compose there, and a touch screen shows its keyboard (digits for
    // the answers).
    function takeText() {
        // With the game's keypad, the system's own keyboard stays away.
        if (!keypad.hidden && document.activeElement === entry)
            root.focus();
        else if (composedAccepted && keypad.hidden && !boxOpen
                 && (document.activeElement === root || document.activeElement === document.body))
            entry.focus({ preventScroll: true });
        else if (!composedAccepted && document.activeElement === entry)
            root.focus();
    }

    // The game's keypad: where the answers are typed on a device without a keyboard (a
    // coarse pointer, or a touch seen before any key), the language's ten digits, Backspace
    // and Enter, each sending the key a keyboard would. A key pressed on a keyboard hides it.
    const keypad = /** @type {HTMLElement} */ (document.getElementById("keypad"));
    let numbersTyped = false;
    let touchSeen = false;
    let keyboardSeen = false;
    const noKeysHeld = { shiftKey: false, ctrlKey: false, altKey: false, metaKey: false };
    /** @type {Array<[string, () => boolean]>} */
    const keys = [
        ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => /** @type {[string, () => boolean]} */ (
            [form.window.digits[n], () => pass(() => game.key(KeyKind.Character, form.window.digits[n], noKeysHeld, -1))])),
        ["\u232b", () => pass(() => game.key(KeyKind.Character, "\b", noKeysHeld, -1))],
        [form.window.digits[0], () => pass(() => game.key(KeyKind.Character, form.window.digits[0], noKeysHeld, -1))],
        ["\u23ce", () => pass(() => game.key(KeyKind.Enter, "\r", noKeysHeld, -1))],
    ];
    for (const [label, press] of keys) {
        const key = document.createElement("button");
        key.type = "button";
        key.textContent = label;
        key.tabIndex = -1;
        // The key takes no focus from the window: the answer goes on where it was.
        key.addEventListener("pointerdown", (event) => event.preventDefault());
        key.addEventListener("click", () => { press(); });
        keypad.append(key);
    }
    // On a touch screen the window's controls take touches around their boxes too.
    const reach = new TouchReach(root, (element) => page.target(element));
    function reachFingers() {
        reach.update(touchSeen || matchMedia("(pointer: coarse)").matches);
    }
    window.addEventListener("quorvel-fit", reachFingers);
    window.addEventListener("resize", reachFingers);
    function showKeypad() {
        const wanted = numbersTyped && !keyboardSeen && (touchSeen || matchMedia("(pointer: coarse)").matches);
        if (keypad.hidden === !wanted)
            return;
        keypad.hidden = !wanted;
        window.dispatchEvent(new Event("quorvel-fit"));
    }
    document.addEventListener("pointerdown", (event) => {
        if (event.pointerType === "touch" && !touchSeen) {
            touchSeen = true;
            showKeypad();
            reachFingers();
        }
    }, { capture: true });

    /** @param {string} caption @param {string} text @param {string} button */
    function showBox(caption, text, button) {
        /** @type {HTMLElement} */ (dialog.querySelector("h2")).textContent = caption;
        /** @type {HTMLElement} */ (dialog.querySelector("p")).textContent = text;
        const ok = /** @type {HTMLButtonElement} */ (dialog.querySelector("button"));
        ok.textContent = button;
        dialog.dir = languageDirection();
        boxOpen = true;
        dialog.showModal();
        ok.focus();
    }
    // The box closes at once, the game told and the focus back on the window, as its OK is
    // pressed or Escape closes it: the dialog's own "close" event comes a moment later, when
    // a key typed straight after would already have gone to the wrong place.
    const closeBox = () => {
        if (!boxOpen)
            return;
        boxOpen = false;
        if (dialog.open)
            dialog.close();
        root.focus();
        pass(() => game.boxClosed());
        takeText();
    };
    /** @type {HTMLFormElement} */ (dialog.querySelector("form")).addEventListener("submit", (event) => {
        event.preventDefault();
        closeBox();
    });
    dialog.addEventListener("cancel", (event) => {
        event.preventDefault();
        closeBox();
    });
    dialog.addEventListener("close", closeBox);

    /**
     * What a screen reader is told. An event's announcements are heard together (an
     * answer's outcome, then the next question); the next event's replace them. A new node
     * each time, so the same words said twice are heard twice.
     * @param {string} text
     */
    function announce(text) {
        const said = document.createElement("p");
        said.textContent = text;
        if (firstAnnouncement)
            live.replaceChildren(said);
        else
            live.append(said);
        firstAnnouncement = false;
    }

    /** @param {string} bytes the file's bytes, one character each */
    function download(bytes) {
        const data = Uint8Array.from(bytes, (c) => c.charCodeAt(0));
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([data], { type: "application/octet-stream" }));
        link.download = form.window.resultsFile;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    /**
     * The report on paper as the game lays it out: the blank pages before it, its type size,
     * and its items in printer pixels at the game's resolution.
     * @param {Effect} job
     */
    function print(job) {
        const dots = /** @type {number} */ (job.dotsPerInch);
        const pages = [];
        for (let blank = 0; blank < (job.blankPages ?? 0); ++blank)
            pages.push(document.createElement("section"));
        const sheet = document.createElement("section");
        for (const [x, y, text, fromRight] of job.items ?? []) {
            const line = document.createElement("div");
            line.className = "item";
            if (fromRight) {
                line.style.right = `${x / dots}in`;
                line.dir = "rtl";
            } else {
                line.style.left = `${x / dots}in`;
            }
            line.style.top = `${y / dots}in`;
            line.textContent = text;
            sheet.append(line);
        }
        pages.push(sheet);
        for (const page of pages) {
            page.className = "page";
            page.style.fontSize = `${job.points}pt`;
        }
        report.replaceChildren(...pages);
        window.print();
    }

    // Buttons, check boxes and radio buttons report their clicks. What a box shows is the
    // game's: the browser's own tick is undone before the click goes in, and the game answers
    // with every box the click changes.
    page.elements.forEach((element, id) => {
        const target = page.target(element);
        if (target instanceof HTMLInputElement && (target.type === "checkbox" || target.type === "radio")) {
            target.addEventListener("click", () => {
                target.checked = checkedByGame.has(id);
                pass(() => game.click(id));
            });
        } else if (target instanceof HTMLButtonElement) {
            target.addEventListener("click", () => pass(() => game.click(id)));
        } else if (target instanceof HTMLInputElement) {
            target.addEventListener("input", () => pass(() => game.edited(id, target.value)));
        }
        // The hint of the control under the pointer; back on the window, the window's.
        const hint = form.controls[id].hint;
        element.addEventListener("pointerenter", () => { page.hint.textContent = hint ?? form.window.hint; });
        element.addEventListener("pointerleave", () => { page.hint.textContent = form.window.hint; });
    });
    root.addEventListener("pointerenter", () => { page.hint.textContent = form.window.hint; });
    root.addEventListener("pointerleave", () => { page.hint.textContent = ""; });

    // Keys go to the game first; what it does not take is the browser's (Tab, typing in the
    // number field, Space on a button).
    document.addEventListener("keydown", (event) => {
        // A key from a keyboard (the system's on-screen one types into the entry) hides the
        // game's keypad for good.
        if (document.activeElement !== entry && !keyboardSeen) {
            keyboardSeen = true;
            showKeypad();
        }
        if (boxOpen || ended || event.isComposing || event.key === "Dead" || event.key === "Process")
            return;
        // The key as it is named; what it types, with Ctrl or without, is the game's to say.
        const kind = event.key === "Enter" ? KeyKind.Enter
            : event.key === "Escape" ? KeyKind.Escape
            : event.key === " " ? KeyKind.Space
            : event.key === "Backspace" ? KeyKind.Character
            : [...event.key].length === 1 ? KeyKind.Character
            : KeyKind.Other;
        const text = event.key === "Backspace" ? "\b" : kind === KeyKind.Other ? "" : event.key;
        const focused = page.controlOf(document.activeElement);
        if (pass(() => game.key(kind, text, event, focused)))
            event.preventDefault();
    });
    // Characters composed with a dead key or an input method, and text that an on-screen
    // keyboard inserts without a key of its own: the game takes them as composed text; the
    // entry itself keeps nothing.
    entry.addEventListener("compositionend", (event) => {
        if (composedAccepted && event.data)
            pass(() => game.composed(event.data));
        entry.value = "";
    });
    entry.addEventListener("beforeinput", (event) => {
        if (event.isComposing)
            return;
        event.preventDefault();
        const text = event.data;
        if (composedAccepted && event.inputType === "insertText" && text)
            pass(() => game.composed(text));
        else if (event.inputType === "deleteContentBackward")
            pass(() => game.key(KeyKind.Character, "\b", { shiftKey: false, ctrlKey: false, altKey: false, metaKey: false }, -1));
    });
    // Text that reaches the entry without a beforeinput first (an editing command, an
    // engine's autofill) is taken the same way, so that nothing typed is left in the entry.
    entry.addEventListener("input", (event) => {
        if (/** @type {InputEvent} */ (event).isComposing || entry.value === "")
            return;
        const text = entry.value;
        entry.value = "";
        if (composedAccepted)
            pass(() => game.composed(text));
    });
    // While the entry holds the focus a screen reader sees it, named after the screen it
    // types for (the window's caption); otherwise it is out of the way.
    entry.addEventListener("focus", () => {
        entry.removeAttribute("aria-hidden");
        entry.setAttribute("aria-label", document.title);
    });
    entry.addEventListener("blur", () => entry.setAttribute("aria-hidden", "true"));
    // A touch on the window gives the focus back to the entry where text is taken.
    root.addEventListener("pointerup", () => setTimeout(takeText, 0));

    // The clock: the status line's panel, and a look for the alarm once a second and as soon
    // as the page is seen again (a hidden tab's timers run late).
    /** @type {Intl.DateTimeFormat[]} */
    let timeFormats = [];
    const showClock = () => {
        // The browser's long and short time formats in its language, made once (making them
        // is slow), taken apart; the game lays out the clock from them.
        if (!timeFormats.length) {
            timeFormats = ["long", "short"].map((timeStyle) => new Intl.DateTimeFormat(undefined, {
                timeStyle: /** @type {"long"|"short"} */ (timeStyle), numberingSystem: "latn" }));
        }
        const now = new Date();
        const [longFormat, shortFormat] = timeFormats.map((format) => takenApart(format.formatToParts(now)));
        page.setClock(game.clock(longFormat, shortFormat));
    };
    const tick = () => {
        showClock();
        pass(() => game.tick());
    };
    // The clock's first reading comes just after the first frame: the browser's first time
    // format is slow to make, and the title screen should not wait for it.
    requestAnimationFrame(() => setTimeout(showClock, 0));
    setInterval(tick, 1000);
    document.addEventListener("visibilitychange", tick);
    window.addEventListener("pagehide", () => pass(() => game.windowClosed()));

    // The keyboard focus at start, as the form gives it (Start: Enter and Space press it).
    page.target(page.elements[form.window.focusAtStart]).focus();
    document.body.dataset.ready = "true";
    // Offline after the first visit, once the title screen is up; a browser without service
    // workers plays online only.
    setTimeout(() => navigator.serviceWorker?.register("sw.js").catch(() => undefined), 0);
    // The faces this first visit fetched before the worker came (a language's own, those of
    // a name's script) are fetched again through it once it serves the page, so that it keeps
    // them for playing offline; the first visit keeps no other language's.
    navigator.serviceWorker?.addEventListener("controllerchange", () => {
        for (const entry of performance.getEntriesByType("resource")) {
            const address = new URL(entry.name);
            if (address.origin === location.origin && address.pathname.includes("/fonts/"))
                fetch(address).catch(() => undefined);
        }
    }, { once: true });
}

window.addEventListener("error", (event) => pageFailed(event.error ?? event.message));
window.addEventListener("unhandledrejection", (event) => pageFailed(event.reason));
main().catch(pageFailed);
