// The browser edition's page in Debian's chromium: a server for build/web/ on 127.0.0.1, the
// browser, and what a test reads off a page (its console, the game's event log, canvas pixels).
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const webFolder = path.resolve(__dirname, '../../build/web');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };

// Serves the built page's files, nothing outside its folder.
function startServer() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(webFolder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(webFolder + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The chromium on PATH (or in $CHROMIUM); a test never downloads a browser.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// One page of the game in a context of its own (its own browser storage), 540x960 as a phone.
class GamePage {
  constructor(page, address) {
    this.page = page;
    this.address = address;
    this.lines = [];
    page.on('console', (message) => this.lines.push(message.text()));
    page.on('pageerror', (error) => this.lines.push('page error: ' + error.message));
  }

  static async open(browser, address, { initScript, hasTouch = false } = {}) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch });
    if (initScript) await context.addInitScript(initScript);
    return new GamePage(await context.newPage(), address);
  }

  // Loads the page with the game's extra arguments; resolves once it has shown `frames` frames.
  async load(args = '', frames = 30) {
    this.lines = [];
    await this.page.goto(this.address + (args ? '?args=' + encodeURIComponent(args) : ''));
    await this.waitFrames(frames);
  }

  async reload(frames = 30) {
    this.lines = [];
    await this.page.reload();
    await this.waitFrames(frames);
  }

  frames() {
    return this.page.evaluate(() => Number(document.body.dataset.frames || 0));
  }

  // Waits until `count` more frames than now have been shown (counted from the load when fresh).
  async waitFrames(count) {
    const start = await this.frames();
    await this.page.waitForFunction((until) => Number(document.body.dataset.frames || 0) >= until,
      start + count, { timeout: 120000 });
  }

  // Waits until a console line matches `pattern`.
  async waitLine(pattern, timeout = 120000) {
    const deadline = Date.now() + timeout;
    while (!this.lines.some((line) => pattern.test(line))) {
      if (Date.now() > deadline) throw new Error('no console line matched ' + pattern + ':\n' + this.lines.join('\n'));
      await this.page.waitForTimeout(100);
    }
  }

  // A tap at a point of the 540x960 canvas (with the mouse, or a finger on a touch screen), and a
  // hold there for `seconds`; or a hold of the space bar.
  async tap(x, y) {
    await this.page.mouse.click(x, y);
    await this.waitFrames(10);
  }

  async touch(x, y) {
    await this.page.touchscreen.tap(x, y);
    await this.waitFrames(10);
  }

  async holdSpace(seconds) {
    await this.page.keyboard.down(' ');
    await this.page.waitForTimeout(seconds * 1000);
    await this.page.keyboard.up(' ');
    await this.waitFrames(10);
  }

  async hold(x, y, seconds) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await this.page.waitForTimeout(seconds * 1000);
    await this.page.mouse.up();
    await this.waitFrames(10);
  }

  // Tells the page its tab is hidden (or shown again), as the browser does when the player switches
  // tabs; headless chromium keeps every tab visible.
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // The game's event log (the page was loaded with --events `file`), one object per line.
  async events(file) {
    const text = await this.page.evaluate((name) => Module.readFile(name), file);
    return text.split('\n').filter(Boolean).map((line) => JSON.parse(line));
  }

  // The colours [r, g, b] at `points` ([x, y] in canvas pixels) of what the page shows.
  async pixels(points) {
    const shot = (await this.page.screenshot()).toString('base64');
    return this.page.evaluate(async ({ png, at }) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return at.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)));
    }, { png: shot, at: points });
  }

  // Waits until the colour at `point` passes `test`; the last colour seen.
  async waitPixel(point, test, timeout = 10000) {
    const deadline = Date.now() + timeout;
    let [colour] = await this.pixels([point]);
    while (!test(colour) && Date.now() < deadline) {
      await this.page.waitForTimeout(200);
      [colour] = await this.pixels([point]);
    }
    return colour;
  }

  close() {
    return this.page.context().close();
  }
}

module.exports = { startServer, launchBrowser, GamePage, webFolder };
