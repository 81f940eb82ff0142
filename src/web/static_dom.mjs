// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Just enough of the browser's document for the page's window builder to run under Node.js
// at build time, and to write what it built as HTML: elements with their attributes, inline
// style, classes and data, text, and the few queries the builder makes.

const VOID_ELEMENTS = new Set(["img", "input"]);

/** @param {string} text */
function escapeText(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\u00a0/g, "&nbsp;");
}

/** @param {string} text */
function escapeAttribute(text) {
    return escapeText(text).replace(/"/g, "&quot;");
}

/** "zIndex" as CSS writes it: "z-index". @param {string} name */
const cssName = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

/** The inline style: properties set by their script names, written in the order set. */
function makeStyle() {
    /** @type {Map<string, string>} */
    const properties = new Map();
    return new Proxy({}, {
        get(_, name) {
            if (name === "cssText")
                return [...properties].map(([key, value]) => `${key}: ${value};`).join(" ");
            return typeof name === "string" ? properties.get(cssName(name)) ?? "" : undefined;
        },
        set(_, name, value) {
            if (typeof name !== "string")
                return false;
            if (value === "" || value === null)
                properties.delete(cssName(name));
            else
                properties.set(cssName(name), String(value));
            return true;
        },
    });
}

/** Properties that stand for an attribute of the same value. */
const REFLECTED = {
    id: "id", className: "class", type: "type", name: "name", dir: "dir", alt: "alt", src: "src",
    srcset: "srcset", inputMode: "inputmode", autocomplete: "autocomplete", value: "value",
};

export class StaticElement {
    /** @param {string} tag */
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        /** @type {Map<string, string>} */
        this.attributes = new Map();
        /** @type {Array<StaticElement|string>} */
        this.childNodes = [];
        /** @type {StaticElement|null} */
        this.parentElement = null;
        this.style = makeStyle();
        const element = this;
        this.classList = {
            /** @param {string[]} names */
            add(...names) {
                const present = (element.getAttribute("class") ?? "").split(" ").filter(Boolean);
                element.setAttribute("class", [...new Set([...present, ...names])].join(" "));
            },
            /** @param {string} name */
            contains(name) {
                return (element.getAttribute("class") ?? "").split(" ").includes(name);
            },
        };
        this.dataset = new Proxy({}, {
            get: (_, name) => typeof name === "string" ? this.getAttribute(`data-${cssName(name)}`) ?? undefined : undefined,
            set: (_, name, value) => {
                if (typeof name !== "string")
                    return false;
                this.setAttribute(`data-${cssName(name)}`, String(value));
                return true;
            },
        });
        for (const [property, attribute] of Object.entries(REFLECTED)) {
            Object.defineProperty(this, property, {
                get: () => this.getAttribute(attribute) ?? "",
                set: (value) => this.setAttribute(attribute, String(value)),
            });
        }
    }

    /** @param {string} name @param {string} value */
    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    /** @param {string} name */
    getAttribute(name) { return this.attributes.get(name) ?? null; }
    /** @param {string} name */
    removeAttribute(name) { this.attributes.delete(name); }
    /** @param {string} name @param {boolean} [on] */
    toggleAttribute(name, on) {
        const set = on ?? !this.attributes.has(name);
        if (set)
            this.setAttribute(name, "");
        else
            this.removeAttribute(name);
        return set;
    }

    get hidden() { return this.attributes.has("hidden"); }
    set hidden(on) { this.toggleAttribute("hidden", !!on); }
    get tabIndex() { return Number(this.getAttribute("tabindex") ?? -1); }
    set tabIndex(index) { this.setAttribute("tabindex", String(index)); }
    get maxLength() { return Number(this.getAttribute("maxlength") ?? -1); }
    set maxLength(length) { this.setAttribute("maxlength", String(length)); }

    get textContent() {
        return this.childNodes.map((node) => typeof node === "string" ? node : node.textContent).join("");
    }
    set textContent(text) {
        this.childNodes = [];
        if (text)
            this.childNodes.push(String(text));
    }

    /** @param {Array<StaticElement|string>} nodes */
    append(...nodes) {
        for (const node of nodes) {
            if (node instanceof StaticElement) {
                node.remove();
                node.parentElement = this;
            }
            this.childNodes.push(node);
        }
    }

    /** @param {Array<StaticElement|string>} nodes */
    prepend(...nodes) {
        for (const node of nodes) {
            if (node instanceof StaticElement)
                node.remove();
        }
        const rest = this.childNodes;
        this.childNodes = [];
        this.append(...nodes);
        this.childNodes.push(...rest);
    }

    get firstElementChild() {
        return this.children[0] ?? null;
    }

    get nextElementSibling() {
        const siblings = this.parentElement?.children ?? [];
        return siblings[siblings.indexOf(this) + 1] ?? null;
    }

    remove() {
        const parent = this.parentElement;
        if (!parent)
            return;
        const at = parent.childNodes.indexOf(this);
        if (at >= 0)
            parent.childNodes.splice(at, 1);
        this.parentElement = null;
    }

    /** Moves an element to just after this one. @param {StaticElement} node */
    after(node) {
        const parent = this.parentElement;
        if (!parent || node === this)
            return;
        node.remove();
        parent.childNodes.splice(parent.childNodes.indexOf(this) + 1, 0, node);
        node.parentElement = parent;
    }

    /** @returns {StaticElement[]} */
    get children() {
        return /** @type {StaticElement[]} */ (this.childNodes.filter((node) => node instanceof StaticElement));
    }

    /**
     * The first descendant matching a tag name, a class, or classes one inside the other
     * (".statusline .hint").
     * @param {string} selector
     * @returns {StaticElement|null}
     */
    querySelector(selector) {
        const steps = selector.trim().split(/\s+/);
        /** @param {StaticElement} element @param {string} step */
        const matches = (element, step) =>
            step.startsWith(".") ? element.classList.contains(step.slice(1)) : element.tagName === step.toUpperCase();
        /** @param {StaticElement} from @param {number} step @returns {StaticElement|null} */
        const find = (from, step) => {
            for (const child of from.children) {
                if (matches(child, steps[step])) {
                    if (step === steps.length - 1)
                        return child;
                    const deeper = find(child, step + 1);
                    if (deeper)
                        return deeper;
                }
                const below = find(child, step);
                if (below)
                    return below;
            }
            return null;
        };
        return find(this, 0);
    }

    /**
     * The element's own attributes, as HTML. The inline style is written as data-style: the
     * page's Content-Security-Policy ignores style attributes in markup, and a script gives
     * each element its style (early.js).
     */
    get attributesHTML() {
        const attributes = [...this.attributes];
        const style = /** @type {string} */ (/** @type {any} */ (this.style).cssText);
        if (style)
            attributes.push(["data-style", style]);
        return attributes.map(([name, value]) => value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`).join("");
    }

    /** What is inside the element, as HTML. */
    get innerHTML() {
        return this.childNodes.map((node) => typeof node === "string" ? escapeText(node) : node.outerHTML).join("");
    }

    get outerHTML() {
        const tag = this.tagName.toLowerCase();
        const open = `<${tag}${this.attributesHTML}>`;
        return VOID_ELEMENTS.has(tag) ? open : `${open}${this.innerHTML}</${tag}>`;
    }
}

export class StaticButtonElement extends StaticElement {}
export class StaticInputElement extends StaticElement {}

/** Makes the document and the element classes the window builder uses global. */
export function installStaticDocument() {
    const globals = /** @type {any} */ (globalThis);
    globals.HTMLButtonElement = StaticButtonElement;
    globals.HTMLInputElement = StaticInputElement;
    globals.document = {
        /** @param {string} tag */
        createElement(tag) {
            return tag === "button" ? new StaticButtonElement(tag)
                : tag === "input" ? new StaticInputElement(tag) : new StaticElement(tag);
        },
    };
}
