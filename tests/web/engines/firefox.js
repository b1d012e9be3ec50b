// Firefox for the engine tests, driven by WebDriver BiDi through
// puppeteer-core. It takes one command per line: the test writes a JSON
// object on standard input and reads one back on standard output. So the
// test, its model and its comparisons stay in Python with the other
// browser tests. The commands:
//   {"op": "open", "url": U}               loads the page
//   {"op": "run", "script": S}             the value of the function body S
//   {"op": "press", "x": X, "y": Y, "button": "left"|"middle"|"right"}
//                                          a press and release at CSS (X, Y)
//   {"op": "key", "name": K, "on": ID}     a key pressed and released, on the
//                                          element ID if one is named
//   {"op": "screenshot"}                   the view's device pixels, a PNG in
//                                          base64
// Each answer is {"value": ...} or {"error": "what went wrong"}.
//   node firefox.js FIREFOX RATIO WIDTH HEIGHT PROFILE
'use strict';
const readline = require('readline');

// Installed by the deps step, not with the sources: say so where it is not.
let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  process.stderr.write(`firefox.js: puppeteer-core is missing (scripts/deps.sh web installs it): ${e.message}\n`);
  process.exit(1);
}

const [executablePath, ratio, width, height, profile] = process.argv.slice(2);

async function main() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath,
    headless: true,
    userDataDir: profile,
    // The screen's device pixels to a CSS pixel, as a high-DPI screen or a
    // zoom gives them, and no first-run pages or updates of its own.
    extraPrefsFirefox: {
      'layout.css.devPixelsPerPx': String(ratio),
      'browser.shell.checkDefaultBrowser': false,
      'app.update.enabled': false,
    },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport({ width: Number(width), height: Number(height), deviceScaleFactor: Number(ratio) });
  const commands = {
    open: async (c) => {
      await page.goto(c.url);
    },
    run: async (c) => page.evaluate(new Function(c.script)),
    press: async (c) => {
      await page.mouse.click(c.x, c.y, { button: c.button });
    },
    key: async (c) => {
      if (c.on) await page.focus(`#${c.on}`);
      await page.keyboard.press(c.name);
    },
    screenshot: async () => page.screenshot({ encoding: 'base64' }),
  };
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    const command = JSON.parse(line);
    let answer;
    try {
      answer = { value: (await commands[command.op](command)) ?? null };
    } catch (e) {
      answer = { error: String((e && e.message) || e) };
    }
    process.stdout.write(`${JSON.stringify(answer)}\n`);
  }
  await browser.close();
}

main().catch((e) => {
  process.stderr.write(`firefox.js: ${(e && e.stack) || e}\n`);
  process.exit(1);
});
