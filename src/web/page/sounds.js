// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sounds of the game through Web Audio, fetched from the page's own folder once:
// Ogg Vorbis, or MP3 where the engine cannot play Ogg (Safari before 18.4). A browser that
// cannot play either stays silent; the game goes on.

/** The sounds' file type this browser plays: "oga", or "mp3" where it plays no Ogg Vorbis. */
export function soundFormat() {
    try {
        return new Audio().canPlayType('audio/ogg; codecs="vorbis"') === "" ? "mp3" : "oga";
    } catch {
        return "oga";
    }
}

export class Sounds {
    constructor() {
        /** @type {AudioContext|null} */
        this.context = null;
        /** @type {Map<string, Promise<AudioBuffer|null>>} */
        this.buffers = new Map();
    }

    /** @param {string} name "right" or "wrong" */
    play(name) {
        try {
            this.context ??= new AudioContext();
        } catch {
            return;
        }
        const context = this.context;
        if (!this.buffers.has(name)) {
            this.buffers.set(name, fetch(`sounds/${name}.${soundFormat()}`)
                .then((response) => response.arrayBuffer())
                .then((data) => context.decodeAudioData(data))
                .catch(() => null));
        }
        void this.buffers.get(name)?.then((buffer) => {
            if (!buffer)
                return;
            const source = context.createBufferSource();
            source.buffer = buffer;
            source.connect(context.destination);
            source.start();
        });
    }
}
