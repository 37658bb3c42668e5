// The browser edition played in Debian's chromium as a player plays it: the consent popup, a tap
// to start, a hold to climb; what it saves is there after a reload.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startServer, launchBrowser, GamePage, webFolder } = require('./BrowserPage');

const events = '/tmp/events.jsonl';
const date = '--date 2027-01-01';
// Points of the 540x960 canvas: the consent popup's title bar, its "I agree" box and OK button,
// the track below the popup.
const popupTitle = [270, 280];
const agree = [183, 555];
const ok = [270, 650];
const track = [270, 500];
// A grid over the canvas: a drawn frame has many colours on it.
const grid = [];
for (let y = 40; y < 960; y += 80) for (let x = 30; x < 540; x += 80) grid.push([x, y]);

// The popup's title bar is a saturated blue.
function popupBlue([r, g, b]) {
  return b > 200 && r < 120 && g > 100 && g < 200;
}

function colours(pixels) {
  return new Set(pixels.map((p) => p.join(','))).size;
}

let server;
let browser;
let address;

test.before(async () => {
  assert.ok(fs.existsSync(path.join(webFolder, 'stackrise.wasm')), 'scripts/web build makes ' + webFolder);
  server = await startServer();
  address = 'http://127.0.0.1:' + server.address().port + '/';
  browser = await launchBrowser();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

test('a player consents, starts, climbs, and finds the consent kept after a reload', async () => {
  const game = await GamePage.open(browser, address);
  try {
    await game.load(`${date} --events ${events}`);
    const popup = await game.waitPixel(popupTitle, popupBlue, 60000);
    assert.ok(popupBlue(popup), 'the consent popup shows on a first visit: ' + popup);
    assert.ok(colours(await game.pixels(grid)) > 8, 'the frame is drawn');

    await game.tap(...agree);
    await game.tap(...ok);
    const consented = await game.waitPixel(popupTitle, (colour) => !popupBlue(colour));
    assert.ok(!popupBlue(consented), 'the popup closes once agreed: ' + consented);

    await game.tap(...track);
    await game.waitLine(/eventname: level_start \| level_name: 1/);
    const before = await game.pixels(grid);
    await game.hold(...track, 1.5);
    const after = await game.pixels(grid);
    const placed = (await game.events(events)).filter((e) => e.kind === 'sound' && e.index === 3);
    assert.ok(placed.length > 0, 'holding places stairs');
    assert.notDeepEqual(after, before, 'the climb shows on the canvas');
    assert.deepEqual(game.lines.filter((line) => /^E |page error/.test(line)), []);

    await game.reload();
    // The popup would show with the level's first frames.
    await game.waitLine(/eventname: level_load \| level_name: 1/);
    await game.waitFrames(60);
    const [again] = await game.pixels([popupTitle]);
    assert.ok(!popupBlue(again), 'the stored consent keeps the popup away: ' + again);
  } finally {
    await game.close();
  }
});

test('a finger taps through the consent and the start, and the space bar climbs', async () => {
  const game = await GamePage.open(browser, address, { hasTouch: true });
  try {
    await game.load(`${date} --events ${events}`);
    await game.waitPixel(popupTitle, popupBlue, 60000);
    await game.touch(...agree);
    await game.touch(...ok);
    const consented = await game.waitPixel(popupTitle, (colour) => !popupBlue(colour));
    assert.ok(!popupBlue(consented), 'the popup closes once agreed: ' + consented);
    await game.touch(...track);
    await game.waitLine(/eventname: level_start \| level_name: 1/);
    await game.holdSpace(1.2);
    const placed = (await game.events(events)).filter((e) => e.kind === 'sound' && e.index === 3);
    assert.ok(placed.length > 0, 'holding the space bar places stairs');
  } finally {
    await game.close();
  }
});

test('without the browser storage the game plays from defaults after one error line', async () => {
  const game = await GamePage.open(browser, address, {
    initScript: () => Object.defineProperty(window, 'indexedDB', { value: undefined }),
  });
  try {
    await game.load(date);
    const shown = await game.waitPixel(popupTitle, popupBlue, 60000);
    assert.ok(popupBlue(shown), 'defaults: the consent popup shows');
    const errors = game.lines.filter((line) => line.startsWith('E '));
    assert.equal(errors.length, 1, errors.join('\n'));
    assert.match(errors[0], /^E storage: /);
    await game.tap(...agree);
    await game.tap(...ok);
    await game.waitFrames(30);
    assert.equal(game.lines.filter((line) => line.startsWith('E ')).length, 1, 'saving tries no further syncs');
  } finally {
    await game.close();
  }
});

test('a hidden tab stops the game, and showing it again goes on', async () => {
  const game = await GamePage.open(browser, address);
  try {
    await game.load(`${date} --bot`, 60);
    await game.setHidden(true);
    await game.page.waitForTimeout(200);
    const hidden = await game.frames();
    await game.page.waitForTimeout(1500);
    assert.equal(await game.frames(), hidden, 'no frame runs while the tab is hidden');
    await game.setHidden(false);
    await game.waitFrames(30);
  } finally {
    await game.close();
  }
});

test('a flag the game refuses is the line the page shows', async () => {
  const game = await GamePage.open(browser, address);
  try {
    await game.page.goto(address + '?args=' + encodeURIComponent('--date 2027-13-01'));
    const status = game.page.locator('#status');
    await status.filter({ hasText: 'is not a calendar day' }).waitFor({ timeout: 60000 });
    assert.match(await status.textContent(), /^stackrise: --date: 2027-13-01 is not a calendar day/);
  } finally {
    await game.close();
  }
});

test('the autoplayer wins level 1 and the next visit starts at level 2', async () => {
  const game = await GamePage.open(browser, address);
  try {
    await game.load(`${date} --bot`);
    await game.waitLine(/eventname: level_load \| level_name: 2/, 180000);
    // The next visit, in the same browser storage, without the autoplayer.
    await game.load(date);
    await game.waitLine(/eventname: level_load/);
    const loaded = game.lines.find((line) => /eventname: level_load/.test(line));
    assert.match(loaded, /level_name: 2 /);
  } finally {
    await game.close();
  }
});
