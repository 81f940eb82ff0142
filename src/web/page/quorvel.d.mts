// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the WebAssembly build writes beside the page (quorvel.mjs), for the type check.
export default function createQuorvel(): Promise<{
    ccall(name: string, returns: string | null, types: string[], values: unknown[]): any;
}>;
