// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKit for the browser tests: WebKitGTK's MiniBrowser (the engine of Safari) on an X server
// of the test's own, driven through WebKitWebDriver with plain W3C WebDriver over HTTP.

import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { skip, waitFor } from "./harness.mjs";

const driverProgram = "/usr/bin/WebKitWebDriver";
const miniBrowser = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                     "/usr/libexec/webkit2gtk-4.1/MiniBrowser"].find((path) => existsSync(path));

/** The W3C names of the keys the tests press. */
export const Key = { Enter: "\uE007", Escape: "\uE00C", Tab: "\uE004", Backspace: "\uE003", Space: " " };

/** A port nobody holds now. */
async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(undefined)));
    const port = /** @type {import("node:net").AddressInfo} */ (server.address()).port;
    await new Promise((resolve) => server.close(() => resolve(undefined)));
    return port;
}

/** Xvfb on a display it picks itself, reported on a pipe; stopped with the process. */
async function startXvfb() {
    const folder = mkdtempSync(join(tmpdir(), "quorvel-xvfb."));
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                       { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    process.on("exit", () => {
        xvfb.kill();
        rmSync(folder, { recursive: true, force: true });
    });
    let written = "";
    /** @type {import("node:stream").Readable} */ (xvfb.stdio[3]).on("data", (data) => { written += data; });
    const number = await waitFor("Xvfb to name its display", async () => (/\n/.test(written) ? written.trim() : ""), 20);
    return `:${number}`;
}

export class WebKitSession {
    /** @param {string} base the driver's address @param {string} id the session */
    constructor(base, id) {
        this.base = base;
        this.id = id;
    }

    /**
     * Starts the driver and a MiniBrowser session, or the test skips, naming what is missing.
     * @param {{width: number, height: number}} window the browser window's size
     */
    static async start(window) {
        if (!existsSync(driverProgram) || !miniBrowser)
            skip("not installed: webkit2gtk-driver (WebKitWebDriver and MiniBrowser)");
        if (!["/usr/bin/Xvfb"].some((path) => existsSync(path)))
            skip("not installed: xvfb");
        const display = await startXvfb();
        const port = await freePort();
        const driver = spawn(driverProgram, [`--port=${port}`], {
            stdio: ["ignore", "ignore", "inherit"],
            env: { ...process.env, DISPLAY: display, WAYLAND_DISPLAY: "", GDK_BACKEND: "x11",
                   // No GPU here: software drawing, and no sandbox as root in a container.
                   WEBKIT_DISABLE_COMPOSITING_MODE: "1", LIBGL_ALWAYS_SOFTWARE: "1", WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: "1" },
        });
        process.on("exit", () => driver.kill());
        const base = `http://127.0.0.1:${port}`;
        await waitFor("WebKitWebDriver to answer", async () => {
            try {
                return (await fetch(`${base}/status`)).ok;
            } catch {
                return false;
            }
        }, 20);
        const created = await request(base, "POST", "/session", {
            capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] } } },
        });
        const session = new WebKitSession(base, created.sessionId);
        session.driver = driver;
        await session.send("POST", "/window/rect", { width: window.width, height: window.height });
        return session;
    }

    /** @param {string} method @param {string} path @param {any} [body] */
    send(method, path, body) {
        return request(this.base, method, `/session/${this.id}${path}`, body);
    }

    async close() {
        try {
            await request(this.base, "DELETE", `/session/${this.id}`);
        } finally {
            this.driver?.kill();
        }
    }

    /** @param {string} url */
    go(url) { return this.send("POST", "/url", { url }); }

    title() { return this.send("GET", "/title"); }

    /**
     * Runs a script in the page and gives its value; an async function's promise is awaited.
     * @param {Function|string} script @param {any[]} args
     */
    run(script, ...args) {
        const body = typeof script === "string" ? script : `return (${script}).apply(null, arguments);`;
        return this.send("POST", "/execute/async", {
            script: `const done = arguments[arguments.length - 1];
                     Promise.resolve((function () { ${body} }).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
                         .then(done, (error) => done({ scriptFailed: String(error) }));`,
            args,
        }).then((value) => {
            if (value && typeof value === "object" && "scriptFailed" in value)
                throw new Error(`the script failed in the page: ${value.scriptFailed}`);
            return value;
        });
    }

    /** Presses keys, each down and up; a text presses its characters. @param {string[]} keys */
    keys(...keys) {
        const actions = [];
        for (const key of keys)
            for (const character of key.length === 1 ? [key] : [...key])
                actions.push({ type: "keyDown", value: character }, { type: "keyUp", value: character });
        return this.send("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
    }

    /**
     * A finger's touch on the middle of an element.
     * @param {object} element the element's reference, as a script or a search gives it
     */
    async tap(element) {
        const box = await this.run((/** @type {Element} */ e) => {
            const r = e.getBoundingClientRect();
            return { x: r.left, y: r.top, width: r.width, height: r.height };
        }, element);
        const x = Math.round(box.x + box.width / 2);
        const y = Math.round(box.y + box.height / 2);
        await this.send("POST", "/actions", { actions: [{
            type: "pointer", id: "finger", parameters: { pointerType: "touch" },
            actions: [{ type: "pointerMove", x, y, origin: "viewport" }, { type: "pointerDown", button: 0 },
                      { type: "pointerUp", button: 0 }],
        }] });
        await this.send("DELETE", "/actions");
    }
}

/** @param {string} base @param {string} method @param {string} path @param {any} [body] */
async function request(base, method, path, body) {
    const response = await fetch(`${base}${path}`, {
        method, headers: { "Content-Type": "application/json" },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = /** @type {any} */ (await response.json());
    if (!response.ok)
        throw new Error(`WebDriver ${method} ${path}: ${answer.value?.error ?? response.status}: ${answer.value?.message ?? ""}`);
    return answer.value;
}
