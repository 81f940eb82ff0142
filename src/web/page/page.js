// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window built from the form: one element for each control, at its box, in its font,
// with its accessible name and its hint as description. Nothing here decides anything.

/** @typedef {import("./bridge.js").Form} Form */
/** @typedef {import("./bridge.js").Control} Control */
/** @typedef {import("./bridge.js").FontLook} FontLook */

/**
 * @param {HTMLElement} element @param {FontLook} font
 * @param {string|null} colour the caption's colour; none: the system's button-text colour
 */
function applyFont(element, font, colour) {
    // The language's script faces first (style.css): they draw only their script. The page's
    // face for each of the game's goes by a name of the page's own (style.css).
    element.style.fontFamily = `var(--language-faces), "Quorvel ${font.face}", var(--after-faces)`;
    element.style.fontSize = `${font.pixels}px`;
    element.style.fontWeight = font.bold ? "bold" : "normal";
    if (colour)
        element.style.color = colour;
}

/**
 * The window's width where it is written right to left, where a control keeps its right
 * edge as its text changes; 0 otherwise.
 */
let rightEdge = 0;

/**
 * @param {HTMLElement} element @param {number[]} bounds as the form gives them (mirrored
 *     already for a language written right to left)
 */
function place(element, bounds) {
    const [x, y, width, height] = bounds;
    if (rightEdge)
        element.style.right = `${rightEdge - x - width}px`;
    else
        element.style.left = `${x}px`;
    element.style.top = `${y}px`;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
}

/**
 * @param {Control} control @param {import("./bridge.js").WindowLook} window
 * @returns {HTMLElement}
 */
function makeControl(control, window) {
    switch (control.kind) {
    case "label": {
        const label = document.createElement("div");
        label.className = "label";
        label.textContent = control.text;
        // A label keeps its box until a new caption fits it to its text (Page.setCaption).
        place(label, control.bounds);
        if (control.wordWrap)
            label.classList.add("wrap");
        if (control.centred)
            label.style.textAlign = "center";
        return label;
    }
    case "button":
    case "bitbutton": {
        const button = document.createElement("button");
        button.type = "button";
        // The glyph of a bitmap button is a picture, as on the desktop (style.css).
        if (control.glyph === "ok" || control.glyph === "cancel") {
            const mark = document.createElement("span");
            mark.className = `glyph ${control.glyph}`;
            mark.setAttribute("aria-hidden", "true");
            button.append(mark);
        }
        button.append(control.text);
        button.classList.add(control.kind);
        place(button, control.bounds);
        return button;
    }
    case "checkbox":
    case "radio": {
        const holder = document.createElement("label");
        holder.className = "choice";
        const input = document.createElement("input");
        // No name: the browser makes no group of the radio buttons; the game clears them.
        input.type = control.kind === "radio" ? "radio" : "checkbox";
        holder.append(input, control.text);
        place(holder, control.bounds);
        return holder;
    }
    case "edit": {
        const input = document.createElement("input");
        input.type = "text";
        input.inputMode = "numeric";
        input.autocomplete = "off";
        if (control.maxLength > 0)
            input.maxLength = control.maxLength;
        input.value = control.text;
        place(input, control.bounds);
        return input;
    }
    case "memo": {
        const memo = document.createElement("div");
        memo.className = "memo";
        memo.textContent = control.text;
        memo.tabIndex = 0;
        place(memo, control.bounds);
        return memo;
    }
    case "image": {
        const image = document.createElement("img");
        image.alt = control.accessibleName ?? "";
        const picture = window.cornerPicture;
        image.src = `${picture}.png`;
        image.srcset = `${picture}.png 1x, ${picture}@2x.png 2x, ${picture}@3x.png 3x`;
        if (control.mirrored)
            image.classList.add("mirrored");
        place(image, control.bounds);
        return image;
    }
    case "statusline": {
        const line = document.createElement("div");
        line.className = "statusline";
        const hint = document.createElement("div");
        hint.className = "hint";
        const clock = document.createElement("div");
        clock.className = "clock";
        // The panels' inner frame in the status line's own colour.
        for (const panel of [hint, clock])
            panel.style.borderColor = window.statusLineForeColour;
        line.append(hint, clock);
        place(line, control.bounds);
        return line;
    }
    default: {
        const nothing = document.createElement("div");
        nothing.hidden = true;
        return nothing;
    }
    }
}

/**
 * The element to keep for a control: the one of the title screen drawn with the page
 * (early.js) where it shows the same, given the made one's attributes, so that what is on
 * screen is not drawn again; the made one otherwise.
 * @param {HTMLElement|undefined} drawn @param {HTMLElement} made
 * @returns {HTMLElement}
 */
function takeOver(drawn, made) {
    if (!drawn || drawn.tagName !== made.tagName || drawn.innerHTML !== made.innerHTML)
        return made;
    for (const { name } of [...drawn.attributes]) {
        if (!made.hasAttribute(name))
            drawn.removeAttribute(name);
    }
    // The style through the object model: the page's policy ignores style attributes.
    for (const { name, value } of made.attributes) {
        if (name !== "style")
            drawn.setAttribute(name, value);
    }
    drawn.style.cssText = made.style.cssText;
    if (drawn instanceof HTMLInputElement && made instanceof HTMLInputElement)
        drawn.value = made.value;
    return drawn;
}

export class Page {
    /**
     * @param {HTMLElement} root where the window goes
     * @param {Form} form
     */
    constructor(root, form) {
        this.form = form;
        this.root = root;
        const window = form.window;
        rightEdge = window.rightToLeft ? window.width : 0;
        root.dir = window.rightToLeft ? "rtl" : "ltr";
        root.style.width = `${window.width}px`;
        root.style.height = `${window.height}px`;
        root.style.background = window.colour;
        applyFont(root, window.font, window.font.colour);
        root.tabIndex = -1;
        let uniqueId = 0;
        const descriptions = document.createElement("div");
        descriptions.className = "hidden-description";
        descriptions.setAttribute("aria-hidden", "true");
        const inTabOrder = new Set(form.tabOrder);
        const made = form.controls.map((control) => {
            const element = makeControl(control, window);
            element.dataset.control = control.name;
            // The form's stacking order, whatever order Tab puts the elements in.
            element.style.zIndex = String(control.id + 1);
            element.classList.add("control");
            if (control.font && control.kind !== "image" && control.kind !== "alarm")
                applyFont(element, control.font, control.captionColour);
            if (control.background)
                element.style.background = control.background;
            const target = this.target(element);
            if (!control.enabled)
                target.setAttribute("disabled", "");
            // Tab reaches the form's Tab order and nothing else.
            if (!inTabOrder.has(control.id) && (target instanceof HTMLButtonElement || target instanceof HTMLInputElement))
                target.tabIndex = -1;
            element.hidden = !control.showsAtStart;
            const name = control.accessibleName;
            if (name)
                target.setAttribute("aria-label", name);
            const description = control.hint ?? control.accessibleDescription;
            if (description) {
                const note = document.createElement("span");
                note.id = `hint-${++uniqueId}`;
                note.className = "hidden-description";
                note.textContent = description;
                // Outside the control, so that it describes it without adding to its name.
                descriptions.append(note);
                target.setAttribute("aria-describedby", note.id);
            }
            return element;
        });

        // The title screen drawn with the page (early.js), by control: what shows the same
        // stays on screen; the rest gives way.
        /** @type {Map<string, HTMLElement>} */
        const drawn = new Map();
        for (const element of /** @type {HTMLElement[]} */ ([...root.children]))
            drawn.set(element.dataset.control ?? "", element);
        /** @type {HTMLElement[]} */
        this.elements = made.map((element, id) => takeOver(drawn.get(form.controls[id].name), element));
        for (const element of drawn.values()) {
            if (!this.elements.includes(element))
                element.remove();
        }
        this.place([descriptions, ...this.inTabOrder()]);
        this.statusLine = /** @type {HTMLElement} */ (root.querySelector(".statusline"));
        this.hint = /** @type {HTMLElement} */ (root.querySelector(".statusline .hint"));
        this.clock = /** @type {HTMLElement} */ (root.querySelector(".statusline .clock"));
        this.clockMeasured = false;
    }

    /**
     * A label's new text. It fits its size to the text from its left edge, unless it wraps
     * (it keeps its width and fits its height) or keeps the window's width.
     * @param {number} id @param {string} text
     */
    setCaption(id, text) {
        const element = this.elements[id];
        const control = this.form.controls[id];
        element.textContent = text;
        if (control.kind !== "label")
            return;
        const [, top] = control.bounds;
        if (control.wordWrap) {
            element.style.height = "auto";
            // More lines than its box holds grow upwards from its bottom limit, clear of the
            // controls below it.
            if (control.bottomLimit > 0) {
                const height = element.offsetHeight;
                element.style.top = `${top + height > control.bottomLimit ? Math.max(0, control.bottomLimit - height) : top}px`;
            }
        } else if (!control.heldFullWidth) {
            element.style.width = "auto";
            element.style.height = "auto";
            if (control.shrinksToWindow)
                this.shrinkToWindow(element, control);
        }
    }

    /**
     * A text too long for the room from its place to the window's edge slides towards the
     * other edge first, and only where the whole window is too narrow is it drawn smaller, a
     * pixel at a time; it goes back to its place and size as soon as the text fits there.
     * @param {HTMLElement} element @param {Control} control
     */
    shrinkToWindow(element, control) {
        const room = this.form.window.width;
        const smallest = 8;
        let pixels = control.font.pixels;
        element.style.fontSize = `${pixels}px`;
        while (element.offsetWidth > room && pixels > smallest)
            element.style.fontSize = `${--pixels}px`;
        const [x, , width] = control.bounds;
        const size = element.offsetWidth;
        const placed = rightEdge ? x + width - size : x;
        const left = Math.min(Math.max(placed, 0), Math.max(0, room - size));
        if (rightEdge)
            element.style.right = `${room - left - size}px`;
        else
            element.style.left = `${left}px`;
    }

    /**
     * The status line's clock. Its panel is as wide as a reading with two blanks on each
     * side, as the desktop's status line measures it: at the first reading, and again once
     * the page's faces have come (measured in a stand-in face, it would be too wide or narrow).
     * @param {string} text
     */
    setClock(text) {
        const measure = () => {
            this.clock.style.width = "auto";
            this.clock.textContent = `  ${this.clock.textContent}  `;
            this.clock.style.width = `${this.clock.offsetWidth}px`;
            this.clock.textContent = this.clock.textContent.slice(2, -2);
        };
        this.clock.textContent = text;
        if (!this.clockMeasured) {
            this.clockMeasured = true;
            measure();
            document.fonts?.ready.then(measure);
        }
    }

    /**
     * The element that takes focus and input: the box itself of a check box or radio button.
     * @param {HTMLElement} element
     * @returns {HTMLElement}
     */
    target(element) {
        return element.querySelector("input") ?? element;
    }

    /**
     * The elements in the document's order, which is the order Tab follows: the controls in
     * their order, each control of the form's Tab order moved to just after the one before
     * it in that order.
     * @returns {HTMLElement[]}
     */
    inTabOrder() {
        const order = [...this.elements];
        let previous = null;
        for (const id of this.form.tabOrder) {
            const element = this.elements[id];
            if (previous) {
                order.splice(order.indexOf(element), 1);
                order.splice(order.indexOf(previous) + 1, 0, element);
            }
            previous = element;
        }
        return order;
    }

    /**
     * Puts the elements in the window in this order. An element already there in its
     * place stays put (moved, the browser would draw it again); the others go in around it.
     * @param {HTMLElement[]} order
     */
    place(order) {
        /** @type {HTMLElement|null} */
        let last = null;
        for (const element of order) {
            if (!last) {
                if (this.root.firstElementChild !== element)
                    this.root.prepend(element);
            } else if (last.nextElementSibling !== element) {
                last.after(element);
            }
            last = element;
        }
    }

    /**
     * The control an element belongs to, or -1.
     * @param {Element|null} element
     * @returns {number}
     */
    controlOf(element) {
        for (let node = element; node; node = node.parentElement) {
            const index = this.elements.indexOf(/** @type {HTMLElement} */ (node));
            if (index >= 0)
                return index;
        }
        return -1;
    }
}
