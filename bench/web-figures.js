// Figures of the browser edition in headless chromium at 540x960: the download (the page's files),
// the time from opening the page to its first frame, and the frames a second while the autoplayer
// plays. Run after scripts/web build and scripts/web test (which installs playwright-core):
//   node bench/web-figures.js [RUNS]
const fs = require('node:fs');
const path = require('node:path');
const { startServer, launchBrowser, GamePage, webFolder } = require('../tests/web/BrowserPage');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const runs = Number(process.argv[2] || 5);
  for (const name of ['stackrise.wasm', 'stackrise.data', 'stackrise.js', 'index.html']) {
    const bytes = fs.statSync(path.join(webFolder, name)).size;
    console.log(`BENCH download ${name} ${(bytes / 1048576).toFixed(2)} MiB`);
  }
  const server = await startServer();
  const address = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await launchBrowser();
  const firstFrames = [];
  const rates = [];
  try {
    for (let run = 0; run < runs; ++run) {
      const game = await GamePage.open(browser, address);
      await game.load('--bot', 1);
      firstFrames.push(await game.page.evaluate(() => Number(document.body.dataset.firstFrame)));
      await game.waitLine(/eventname: level_start/);
      const start = { frames: await game.frames(), time: Date.now() };
      await game.page.waitForTimeout(10000);
      rates.push(((await game.frames()) - start.frames) / ((Date.now() - start.time) / 1000));
      await game.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`BENCH first_frame_ms median ${median(firstFrames)} of [${firstFrames.join(', ')}]`);
  console.log(`BENCH fps median ${median(rates).toFixed(1)} of [${rates.map((r) => r.toFixed(1)).join(', ')}]`);
})();
