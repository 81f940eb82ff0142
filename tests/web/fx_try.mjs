import { runBrowserTest, waitFor } from "./harness.mjs";
import { Player } from "./player.mjs";
await runBrowserTest("/work/main/build/web/site", async ({ url, browser }) => {
  const page = await browser.newPage();
  const p = new Player(page);
  await p.open(url);
  await p.setUpByKeyboard === undefined;
  await p.keys("Enter"); await p.expectTitle("Quorvel - Your Name"); await page.keyboard.type("ann"); await p.keys("Enter");
  await p.expectTitle("Quorvel - Subjects");
  const c = await p.control("Addition ( + )");
  console.log(await c.evaluate((e) => e.outerHTML));
  await c.click();
  await new Promise(r => setTimeout(r, 300));
  console.log(await c.evaluate((e) => [e.checked, e.tagName]));
  console.log(await page.evaluate(() => [...document.querySelectorAll("input[type=checkbox]")].map(e => e.checked)));
});
