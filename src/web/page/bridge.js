// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in WebAssembly: events in, effects out. Every rule lives in the module; this
// file only turns calls into C strings and the answers back into objects.

import createQuorvel from "./quorvel.mjs";

/**
 * @typedef {{t: string, c?: number, text?: string, on?: boolean, width?: number,
 *            kind?: string, caption?: string, bytes?: string, items?: Array<[number, number, string, boolean]>,
 *            code?: number, number?: boolean, button?: string,
 *            blankPages?: number, points?: number, dotsPerInch?: number}} Effect
 * @typedef {{taken: boolean, effects: Effect[]}} Reply
 * @typedef {{face: string, pixels: number, bold: boolean, colour: string}} FontLook
 * @typedef {{id: number, name: string, kind: string, bounds: number[], font: FontLook,
 *            captionColour: string|null, background: string|null, mirrored: boolean,
 *            screen: number|string, showsAtStart: boolean, text: string, hint: string|null,
 *            accessibleName: string|null, accessibleDescription: string|null, tab: number,
 *            centred: boolean, wordWrap: boolean, heldFullWidth: boolean, bottomLimit: number,
 *            shrinksToWindow: boolean, glyph: string, enabled: boolean, maxLength: number}} Control
 * @typedef {{name: string, width: number, height: number, colour: string, font: FontLook,
 *            hint: string, cornerPicture: string, statusLineForeColour: string,
 *            rightToLeft: boolean, focusAtStart: number, applicationTitle: string,
 *            resultsFile: string, endedText: string, cannotStartText: string, needsServingText: string, needsScriptsText: string, descriptionText: string, digits: string[]}} WindowLook
 * @typedef {{defaultButton: number|null, cancelButton: number|null}} ScreenLook
 * @typedef {{window: WindowLook, screens: ScreenLook[], controls: Control[], tabOrder: number[],
 *            caption: string}} Form
 */

/** The kinds of key the game tells apart. */
export const KeyKind = Object.freeze({ Enter: 0, Escape: 1, Space: 2, Character: 3, Other: 4 });

export class Game {
    /** @param {any} module */
    constructor(module) {
        this.module = module;
    }

    /** @returns {Promise<Game>} */
    static async load() {
        return new Game(await createQuorvel());
    }

    /**
     * The texts of the player's language, before the game starts.
     * @param {Array<[string, string, string, string]>} rows context, English, role, translation
     */
    addTranslations(rows) {
        for (const row of rows)
            this.module.ccall("quorvel_add_translation", null, ["string", "string", "string", "string"], row);
    }

    /** @returns {Form} a new game on the title screen, and the form to build it from */
    start() {
        return JSON.parse(this.call("quorvel_start", [], []));
    }

    /** @param {number} control @returns {Reply} */
    click(control) { return this.event("quorvel_click", ["number"], [control]); }
    /** @param {number} control @param {boolean} checked @returns {Reply} */
    changed(control, checked) { return this.event("quorvel_changed", ["number", "number"], [control, checked ? 1 : 0]); }
    /** @param {number} control @param {string} text @returns {Reply} */
    edited(control, text) { return this.event("quorvel_edited", ["number", "string"], [control, text]); }
    /**
     * @param {number} kind one of KeyKind
     * @param {string} text what the key shows or types
     * @param {{shiftKey: boolean, ctrlKey: boolean, altKey: boolean, metaKey: boolean}} held the keys held with it
     * @param {number} focused the control with the focus, or -1
     * @returns {Reply}
     */
    key(kind, text, held, focused) {
        const bits = (held.shiftKey ? 1 : 0) | (held.ctrlKey ? 2 : 0) | (held.altKey ? 4 : 0) | (held.metaKey ? 8 : 0);
        return this.event("quorvel_key", ["number", "string", "number", "number"], [kind, text, bits, focused]);
    }
    /** @param {string} text @returns {Reply} */
    composed(text) { return this.event("quorvel_composed", ["string"], [text]); }
    /** @returns {Reply} */
    boxClosed() { return this.event("quorvel_box_closed", [], []); }
    /** @returns {Reply} */
    windowClosed() { return this.event("quorvel_window_closed", [], []); }
    /** @returns {Reply} a look at the clock for the alarm */
    tick() { return this.event("quorvel_tick", [], []); }
    /**
     * The status line's clock, laid out by the game as on the desktop, in the digits of the
     * player's language.
     * @param {string} longFormat @param {string} shortFormat the browser's time formats taken
     *     apart (main.js)
     * @returns {string}
     */
    clock(longFormat, shortFormat) {
        return this.call("quorvel_clock", ["string", "string"], [longFormat, shortFormat]);
    }

    /**
     * @param {string} name @param {string[]} types @param {any[]} values
     * @returns {Reply}
     */
    event(name, types, values) {
        this.setClock();
        return JSON.parse(this.call(name, types, values));
    }

    /** The browser's clock, read before every event. */
    setClock() {
        const now = new Date();
        this.module.ccall("quorvel_set_clock", null,
            ["number", "number", "number", "number", "number", "number", "number", "number", "number", "number", "number"],
            [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(), now.getSeconds(),
             now.getMilliseconds(), now.getUTCHours(), now.getUTCMinutes(), now.getUTCSeconds(), performance.now()]);
    }

    /** @param {string} name @param {string[]} types @param {any[]} values @returns {string} */
    call(name, types, values) {
        return this.module.ccall(name, "string", types, values);
    }
}
