// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile input at the page: a very long pasted name and composition, a key held down, a
// thousand clicks in a burst, characters of any script (Backspace takes whole ones). The page never fails, shows no
// error box, and the game goes on to its results.
//   node hostile.mjs SITE-FOLDER

import { resolve } from "node:path";
import { compose, fail, insertText, runBrowserTest } from "./harness.mjs";
import { Player } from "./player.mjs";

const site = resolve(process.argv[2] ?? "");

await runBrowserTest(site, async ({ url, browser }) => {
    const page = await browser.newPage();
    const player = new Player(page);
    await player.open(url);
    await player.expectTitle("Velquist Presents:");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Your Name");
    // Backspace takes a whole character as a reader sees it: a thumb with its skin tone.
    const name = () => page.$eval('[data-control="Label4"]', (label) => (label.textContent ?? "").trimEnd());
    await page.keyboard.type("ann");
    await insertText(page, "e\u0301\ud83d\udc4d\ud83c\udffd");
    await player.keys("Backspace");
    if (await name() !== "Anne\u0301")
        fail(`Backspace left '${await name()}' of 'Anne\u0301\ud83d\udc4d\ud83c\udffd'`);
    for (let i = 0; i < 4; ++i)
        await player.keys("Backspace");
    // An insertion ends as its characters typed one at a time would, in the browser's own
    // characters: plain runs that the game skips once the name is full, and accents, vowel
    // signs, conjuncts, emoji, and pieces that join what follows them (a virama, a leading
    // jamo, a regional indicator, a sign before a number, a joiner).
    const pieces = ["a", "b", " ", "7", "\u00e9", "\u0436", "\u05e9", "\u0628", "\u0915", "\u0995", "\u3042", "\u4f60",
                    "\uac00", "e\u0301", "\u0915\u093f", "\u0915\u094d\u0937", "\ud83d\udc4d\ud83c\udffd", "\u0e01\u0e33",
                    "\u0915\u094d", "\u1100", "\ud83c\uddeb", "\u0600", "\u200d"];
    let seed = 20270103;
    const random = (/** @type {number} */ n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
    const clear = async () => { for (let i = 0; i < 18; ++i) await page.keyboard.press("Backspace"); };
    for (let t = 0; t < 6; ++t) {
        const characters = Array.from({ length: 48 }, () => pieces[random(pieces.length)]);
        await clear();
        await insertText(page, characters.join(""));
        const inserted = await name();
        await clear();
        for (const character of characters)
            await insertText(page, character);
        if (await name() !== inserted)
            fail(`'${characters.join("")}' inserted at once gave '${inserted}', typed character by character '${await name()}'`);
    }
    await clear();
    // A hundred thousand characters: the name keeps fifteen and the last one, and the screen
    // reader hears the entry once.
    await insertText(page, `${"ann lee ".repeat(12500).slice(0, -1)}z`);
    if (await name() !== "Ann Lee Ann Leez")
        fail(`100,000 pasted characters left '${await name()}'`);
    const heard = await page.$eval("#announcements", (region) => [...region.children].map((said) => said.textContent));
    if (heard.length !== 1 || (heard[0] ?? "").trimEnd() !== "Ann Lee Ann Leez")
        fail(`the screen reader was told ${JSON.stringify(heard).slice(0, 200)}`);
    await clear();
    // Pasted and composed text far beyond any name, in several scripts, and a key held.
    await insertText(page, "\u0634\u0645\u0633 \ud83d\ude00 \u0915\u094d\u0937 ".repeat(2000));
    await compose(page, "\u4f60".repeat(5000), "\u4f60\u597d".repeat(5000));
    for (let i = 0; i < 300; ++i)
        await page.keyboard.press("Backspace");
    await page.keyboard.type("ann");
    await player.keys("Enter");
    await player.expectTitle("Quorvel - Subjects");
    // A thousand clicks in a burst on the subjects' OK: one refusal box at a time, closed.
    await page.evaluate(() => {
        const ok = /** @type {HTMLElement} */ (document.querySelector('[data-control="SubBtn"]'));
        for (let i = 0; i < 1000; ++i)
            ok.click();
    });
    await player.closeBox("You MUST select at least one SUBJECT to begin Quorvel");
    for (let i = 0; i < 200; ++i)
        await (await player.control("Addition ( + )")).click();
    await player.press("Addition ( + )");
    await player.press("OK");
    await player.expectTitle("Quorvel - Number Range");
    await player.press("Other :");
    await player.press("OK");
    await player.closeBox("You MUST enter a NUMBER to begin Quorvel");
    if (await player.boxText())
        fail("a second box followed");
    if (player.errors.length)
        fail(`the page raised: ${player.errors.join("; ")}`);
});
