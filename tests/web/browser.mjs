// What the browser test and the browser benchmark share: the built page served on
// 127.0.0.1, headless Chromium (software WebGL 2) driven over the DevTools protocol, the
// game's read-only query, and fingers put on the canvas by touch events.
import {spawn} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = join(here, '..', '..');

// The Chromium to drive: $CHROMIUM, or the first chromium (or chromium-browser) on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (folder && existsSync(join(folder, name))) return join(folder, name);
    }
  }
  throw new Error('no chromium on PATH (scripts/install-deps installs it; or set CHROMIUM)');
}

// Serves `site` with web/serve.mjs; resolves to {url, stop()}.
export function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [join(sourceDir, 'web', 'serve.mjs'), site, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let text = '';
    server.stdout.on('data', chunk => {
      text += chunk;
      const found = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
      if (found) resolve({url: found[1], stop: () => server.kill()});
    });
    server.on('exit', code => reject(new Error('the web server stopped: ' + code)));
  });
}

// Headless Chromium with WebGL 2 drawn in software (SwiftShader), a profile of its own
// and no calls to the outside. `unthrottled` lets frames come as fast as they are drawn
// (for measuring) instead of at the display's rate.
export async function launch({width = 1280, height = 720, touch = false, unthrottled = false} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'wildmane-chromium-'));
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
    '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`,
  ];
  if (unthrottled) args.push('--disable-gpu-vsync', '--disable-frame-rate-limit');
  // Chromium will not start as root with its sandbox; people run it as themselves.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    defaultViewport: {width, height, hasTouch: touch, isMobile: touch, deviceScaleFactor: 1},
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// The object at a scene path, as the game answers (see DesktopApp::describeObject).
export async function query(page, path) {
  return page.evaluate(p => {
    if (!window.Module || !Module.calledRun) return null;
    return JSON.parse(Module.ccall('wildmane_query', 'string', ['string'], [p]));
  }, path);
}

// Waits until `check` (run in Node) gives something, asking every 100 ms.
export async function waitFor(what, check, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const found = await check();
    if (found) return found;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await new Promise(r => setTimeout(r, 100));
  }
}

// Fingers on the canvas through the DevTools protocol's touch events: each finger has an
// id and a point in CSS pixels; several may be down at once. Each event names the one
// finger that changed, by its id.
export class Fingers {
  constructor(page) {
    this.page = page;
  }
  async session() {
    if (!this.cdp) this.cdp = await this.page.createCDPSession();
    return this.cdp;
  }
  async send(type, id, x, y) {
    const cdp = await this.session();
    const point = {x: Math.round(x), y: Math.round(y), id, radiusX: 6, radiusY: 6, force: 1};
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: [point]});
  }
  async press(id, x, y) {
    this.at = {...this.at, [id]: {x, y}};
    await this.send('touchStart', id, x, y);
  }
  async move(id, x, y) {
    this.at = {...this.at, [id]: {x, y}};
    await this.send('touchMove', id, x, y);
  }
  async release(id) {
    const {x, y} = this.at[id];
    delete this.at[id];
    await this.send('touchEnd', id, x, y);
  }
  async tap(x, y) {
    await this.press(99, x, y);
    await new Promise(r => setTimeout(r, 80));
    await this.release(99);
  }
}

// Where on the page (CSS pixels) a player aims at the object at a scene path, or null
// when it is not shown or not in sight.
export async function pagePoint(page, path) {
  const found = await query(page, path);
  if (!found || !found.shown || !found.canvas || found.adClose) return null;
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {
    x: box.left + (found.canvas[0] / found.canvasSize[0]) * box.width,
    y: box.top + (found.canvas[1] / found.canvasSize[1]) * box.height,
  };
}
