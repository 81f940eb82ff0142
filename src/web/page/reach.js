// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Touch areas for the window's controls on a touch screen. Scaled to a phone, a button
// of the window is some 20 CSS pixels high, under a fingertip. Each control that takes a
// touch gets an area around it, up to 44 CSS pixels a side, that presses it as a touch on
// the control itself would; an area stops halfway to its neighbour's box, so that no two
// areas meet, and at the window's edge. The areas lie under the controls: a touch on a
// drawn box is always that control's.

/** The size a fingertip needs, in CSS pixels. */
const fingertip = 44;

/** @typedef {{element: HTMLElement, left: number, top: number, right: number, bottom: number}} Area */

export class TouchReach {
    /**
     * @param {HTMLElement} root the window
     * @param {(element: HTMLElement) => HTMLElement} targetOf what a control's touch presses
     */
    constructor(root, targetOf) {
        this.root = root;
        this.targetOf = targetOf;
        /** @type {HTMLElement[]} */
        this.shown = [];
    }

    /** Lays the areas out again for the controls on screen, or removes them. @param {boolean} wanted */
    update(wanted) {
        for (const old of this.shown)
            old.remove();
        this.shown = [];
        this.root.classList.toggle("reaching", wanted);
        const scale = this.root.offsetWidth ? this.root.getBoundingClientRect().width / this.root.offsetWidth : 1;
        if (!wanted || !(scale > 0))
            return;
        const controls = [...this.root.querySelectorAll("[data-control]")]
            .map((element) => /** @type {HTMLElement} */ (element))
            .filter((element) => element.offsetParent !== null && !element.hidden
                     && (element instanceof HTMLButtonElement || element.classList.contains("choice")
                         || element instanceof HTMLInputElement));
        // Boxes in the window's own pixels, as laid out (fractions kept: rounded, two areas
        // could meet by a fraction of a pixel).
        const origin = this.root.getBoundingClientRect();
        const boxes = controls.map((element) => {
            const box = element.getBoundingClientRect();
            return { element, left: (box.left - origin.left) / scale, top: (box.top - origin.top) / scale,
                     right: (box.right - origin.left) / scale, bottom: (box.bottom - origin.top) / scale };
        });
        const wantedSide = fingertip / scale;
        /** @type {Area[]} */
        const areas = boxes.map((box) => {
            const x = Math.max(0, (wantedSide - (box.right - box.left)) / 2);
            const y = Math.max(0, (wantedSide - (box.bottom - box.top)) / 2);
            return { element: box.element, left: box.left - x, top: box.top - y, right: box.right + x, bottom: box.bottom + y };
        });
        // Two areas that would meet stop halfway between their boxes, across the wider gap.
        for (let i = 0; i < boxes.length; ++i) {
            for (let j = i + 1; j < boxes.length; ++j)
                keepApart(boxes[i], areas[i], boxes[j], areas[j]);
        }
        const width = this.root.offsetWidth;
        const height = this.root.offsetHeight;
        for (const [i, area] of areas.entries()) {
            const left = Math.max(0, area.left);
            const top = Math.max(0, area.top);
            const right = Math.min(width, area.right);
            const bottom = Math.min(height, area.bottom);
            const drawn = boxes[i];
            if (left >= drawn.left && top >= drawn.top && right <= drawn.right && bottom <= drawn.bottom)
                continue;
            const box = area.element;
            const reach = document.createElement("span");
            reach.className = "reach";
            reach.setAttribute("aria-hidden", "true");
            reach.dataset.reachOf = box.dataset.control;
            Object.assign(reach.style, { left: `${left}px`, top: `${top}px`, width: `${right - left}px`, height: `${bottom - top}px` });
            const target = this.targetOf(box);
            // An entry takes the focus, as a touch on it does; anything else is pressed.
            reach.addEventListener("click", () => (target instanceof HTMLInputElement && target.type === "text"
                ? target.focus() : target.click()));
            this.root.append(reach);
            this.shown.push(reach);
        }
    }
}

/**
 * Shrinks two areas that would overlap: each stops halfway across the gap between the two
 * boxes, along the axis where the boxes stand furthest apart. Boxes that already overlap
 * are left as they are.
 * @param {{left: number, top: number, right: number, bottom: number}} a @param {Area} areaA
 * @param {{left: number, top: number, right: number, bottom: number}} b @param {Area} areaB
 */
function keepApart(a, areaA, b, areaB) {
    const meet = areaA.left < areaB.right && areaB.left < areaA.right && areaA.top < areaB.bottom && areaB.top < areaA.bottom;
    if (!meet)
        return;
    const gapX = Math.max(b.left - a.right, a.left - b.right);
    const gapY = Math.max(b.top - a.bottom, a.top - b.bottom);
    if (gapX < 0 && gapY < 0)
        return;
    if (gapX >= gapY) {
        const [first, firstArea, second, secondArea] = a.right <= b.left ? [a, areaA, b, areaB] : [b, areaB, a, areaA];
        const middle = (first.right + second.left) / 2;
        firstArea.right = Math.min(firstArea.right, middle);
        secondArea.left = Math.max(secondArea.left, middle);
    } else {
        const [first, firstArea, second, secondArea] = a.bottom <= b.top ? [a, areaA, b, areaB] : [b, areaB, a, areaA];
        const middle = (first.bottom + second.top) / 2;
        firstArea.bottom = Math.min(firstArea.bottom, middle);
        secondArea.top = Math.max(secondArea.top, middle);
    }
}
