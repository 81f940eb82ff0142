// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sounds in the engine at hand: which of the two shipped formats it says it
// plays, that each of those decodes, and which one the page fetched while it played.

/**
 * Runs in the page (as the test's own script) once a right and a wrong answer have sounded.
 * @returns {Promise<{playable: string[], undecoded: string[], fetched: string[]}>}
 */
export async function soundsInPage() {
    const types = { oga: 'audio/ogg; codecs="vorbis"', mp3: "audio/mpeg" };
    const probe = new Audio();
    const playable = Object.entries(types).filter(([, type]) => probe.canPlayType(type) !== "").map(([format]) => format);
    const context = new OfflineAudioContext(1, 1, 44100);
    const undecoded = [];
    for (const format of playable) {
        for (const name of ["right", "wrong"]) {
            try {
                await context.decodeAudioData(await (await fetch(`sounds/${name}.${format}`)).arrayBuffer());
            } catch {
                undecoded.push(`${name}.${format}`);
            }
        }
    }
    const fetched = performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname)
        .filter((path) => path.includes("/sounds/")).map((path) => path.replace(/^.*\//, ""));
    return { playable, undecoded, fetched };
}

/**
 * Fails unless the engine plays one of the formats, decodes each it says it plays, and the
 * page fetched both sounds in the first of them (Ogg where it plays Ogg).
 * @param {Awaited<ReturnType<typeof soundsInPage>>} found @param {(message: string) => never} fail
 */
export function checkSounds(found, fail) {
    if (!found.playable.length)
        fail("the browser plays neither of the sounds' formats");
    if (found.undecoded.length)
        fail(`the browser says it plays them, but does not decode ${found.undecoded.join(", ")}`);
    const chosen = found.playable[0];
    for (const name of ["right", "wrong"])
        if (!found.fetched.includes(`${name}.${chosen}`))
            fail(`the page did not fetch ${name}.${chosen} (it fetched ${found.fetched.join(", ") || "no sound"})`);
    return `plays ${found.playable.join(" and ")}; the page's sounds are ${chosen}`;
}
