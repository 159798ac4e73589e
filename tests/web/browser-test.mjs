// The game in a real browser, played by touch as a player would on a phone held
// sideways: headless Chromium (software WebGL 2) against the built page on 127.0.0.1.
//
//   node --test tests/web/browser-test.mjs            (the page in build/web/site)
//   WM_WEB_SITE=DIR WM_WEB_SHOTS=DIR node --test ...  (another page; keep the screenshots)
//
// One player's visit, in order: the loading screen, the profile typed on the phone's
// keyboard, PLAY and level 1, its cut scene skipped, the stick held, the level ridden to
// its end, the page reloaded with the progress there; then a portrait phone, a link, and
// a browser that refuses storage.
import assert from 'node:assert/strict';
import {mkdirSync, readdirSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {Fingers, launch, pagePoint, query, serve, sourceDir, waitFor} from './browser.mjs';

const site = process.env.WM_WEB_SITE || join(sourceDir, 'build', 'web', 'site');
const shots = process.env.WM_WEB_SHOTS;
if (shots) {
  mkdirSync(shots, {recursive: true});
  // The ride's pictures are numbered: an earlier, longer ride's are not this one's.
  for (const name of readdirSync(shots)) if (/^riding-\d+\.png$/.test(name)) rmSync(join(shots, name));
}

// A phone's screen held sideways, in CSS pixels.
const phone = {width: 844, height: 390, touch: true};
const sleep = ms => new Promise(r => setTimeout(r, ms));

let server, browser, page, fingers;
const analytics = []; // the game's analytics lines, as the console shows them
const problems = [];  // errors the page reported

function watch(p) {
  p.on('console', message => {
    const text = message.text();
    if (text.startsWith('{"time"')) analytics.push(JSON.parse(text));
    // (Chromium's word on a second finger put down while the first moves: the page cannot
    // stop a scroll there is none of; the game takes the finger all the same.)
    if (message.type() === 'error' && !/favicon|Failed to load resource|Ignored attempt to cancel/.test(text))
      problems.push(text);
  });
  p.on('pageerror', error => problems.push(String(error)));
}

async function shot(name, of = page) {
  if (shots) await of.screenshot({path: join(shots, name + '.png')});
}

const shown = async path => (await query(page, path))?.shown === true;

// A full-screen ad over the game is closed as a player closes it, with its X.
async function closeAd() {
  const found = await query(page, '/');
  if (!found?.adClose) return false;
  const point = await canvasToPage(found.adClose, found.canvasSize);
  await fingers.tap(point.x, point.y);
  await sleep(200);
  return true;
}

async function canvasToPage([x, y], [width, height]) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: box.left + (x / width) * box.width, y: box.top + (y / height) * box.height};
}

// Waits as a player would: closing the ads that come meanwhile.
async function playUntil(what, check, seconds = 60) {
  return waitFor(what, async () => ((await closeAd()) ? null : check()), seconds);
}

async function tap(path, what = path) {
  const point = await playUntil(what + ' to be shown', () => pagePoint(page, path));
  await fingers.tap(point.x, point.y);
  return point;
}

// Taps what the game shows at `path` once it is there, and waits until it is gone.
async function press(path) {
  await tap(path);
  await playUntil(path + ' to go', async () => !(await shown(path)), 20);
}

// The picture on the canvas: how many of a grid of its pixels differ from the first.
async function canvasVariety() {
  const png = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async data => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    for (let y = 0; y < c.height; y += 16)
      for (let x = 0; x < c.width; x += 16) {
        const i = 4 * (y * c.width + x);
        colours.add((pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4));
      }
    return colours.size;
  }, png);
}

// The stick of the controls shown now, pushed by a finger towards (x, y) of the screen
// (y up), and held there until released.
class Stick {
  constructor(path) {
    this.path = path;
  }
  async hold(x, y) {
    const base = await pagePoint(page, this.path + '/Base');
    if (!base) return false;
    const length = Math.hypot(x, y) || 1;
    const reach = 45; // CSS pixels: well past the stick's dead zone, inside its range
    if (!this.down) {
      await fingers.press(1, base.x, base.y);
      this.down = base;
    }
    await fingers.move(1, this.down.x + (x / length) * reach, this.down.y - (y / length) * reach);
    return true;
  }
  async release() {
    if (this.down) await fingers.release(1);
    this.down = null;
  }
}

before(async () => {
  server = await serve(site);
  browser = await launch(phone);
  page = await browser.newPage();
  watch(page);
  fingers = new Fingers(page);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

test('the loading screen leads to the main menu', async () => {
  await page.goto(server.url);
  await waitFor('the first frame', () => page.evaluate(() => window.wildmanePage.firstFrameAt), 90);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
  await playUntil('the main menu', async () => (await query(page, '/Canvas/MainPanel/PlayBtn'))?.shown);
  assert.ok(await page.evaluate(() => Module.wildmane.persistent()), 'the progress is kept in IndexedDB');
  await playUntil('the main menu to report itself', () => analytics.some(a => /Main Menu Start/.test(a.text)), 10);
});

test('the rider types a name on the phone keyboard and picks a flag', async () => {
  await waitFor('the profile dialog', () => shown('/Canvas/ProfileDialog'), 30);
  await tap('/Canvas/ProfileDialog/Panel/NameInput');
  await waitFor('the text box to take the focus',
                () => page.evaluate(() => document.activeElement?.id === 'wildmane-text'), 10);
  // What a phone's keyboard sends: text put into the focused box, no key events.
  const cdp = await fingers.session();
  await cdp.send('Input.insertText', {text: 'Ann'});
  await cdp.send('Input.insertText', {text: 'e'});
  await waitFor('the name in the field', async () =>
    /Anne/.test(JSON.stringify(await query(page, '/Canvas/ProfileDialog/Panel/NameInput'))), 10);
  await tap('/Canvas/ProfileDialog/Panel/Flags/Pick3');
  await shot('profile');
  await press('/Canvas/ProfileDialog/Panel/OkBtn');
  await waitFor('the name on the main menu', async () =>
    (await query(page, '/Canvas/MainPanel/Profile/Name'))?.text === 'Anne', 10);
  assert.equal(await page.evaluate(() => document.activeElement?.id === 'wildmane-text'), false,
               'the keyboard goes away with the field');
});

test('sound plays after the first tap', async () => {
  const state = await page.evaluate(() => {
    const audio = window.Module?.SDL2?.audioContext;
    return audio ? audio.state : 'none';
  });
  assert.equal(state, 'running');
});

test('PLAY and level 1 by touch, its cut scene skipped and its mission opened', async () => {
  await press('/Canvas/MainPanel/PlayBtn');
  await tap('/Canvas/LevelSelection/Levels/Level1');
  await playUntil('the gameplay scene', async () => (await query(page, '/Horse'))?.scene === 'Gameplay');
  await shot('cut-scene');
  await press('/CutSceneCamera/CutScenes/SkipBtn');
  await press('/Canvas/ObjectiveDialog/Panel/OkBtn');
  assert.ok(analytics.some(a => a.status === 'start' && /Level Start 1/.test(a.text)), 'level 1 reported its start');
});

test('a finger on the stick for two seconds moves the horse, while another finger taps RUN', async () => {
  const stick = new Stick('/Canvas/TrainingControls/Stick');
  await playUntil('the stick', () => pagePoint(page, '/Canvas/TrainingControls/Stick/Base'));
  const from = (await query(page, '/Horse')).position;
  assert.ok(await stick.hold(0, 1));
  await sleep(1000);
  const halfway = (await query(page, '/Horse')).position;
  // The second thumb, while the first stays on the stick.
  const run = await pagePoint(page, '/Canvas/TrainingControls/RunBtn');
  await fingers.press(2, run.x, run.y);
  await sleep(100);
  await fingers.release(2);
  await sleep(1000);
  await shot('riding');
  const to = (await query(page, '/Horse')).position;
  await stick.release();
  const metres = (a, b) => Math.hypot(b[0] - a[0], b[2] - a[2]);
  assert.ok(metres(from, halfway) > 1, `the horse moved ${metres(from, halfway).toFixed(1)} m in the first second`);
  assert.ok(metres(halfway, to) > 1, `and ${metres(halfway, to).toFixed(1)} m after RUN, the stick still held`);
  assert.ok(await shown('/Canvas/TrainingControls/SpeedHighlight2'), 'RUN took the second finger');
});

test('level 1 is ridden to its end by touch alone', async () => {
  const stick = new Stick('/Canvas/TrainingControls/Stick');
  const arches = [...Array(8).keys()].map(i => `/Levels/Level1/Course/Chain/Arch${i}`);
  const course = [...arches, '/Levels/Level1/Course/Chain/Finish'];
  const steps = ['/Canvas/TutorialPanel/Picture/NextBtn', '/Canvas/TutorialPanel/Step1/NextBtn',
                 '/Canvas/TutorialPanel/Step2/GoBtn'];
  const started = Date.now();
  let shots = 0;
  // A player who rides into something (a trunk, a fence) rides round it: a second and a
  // half off to the right, then on to the arch again.
  const track = []; // where the horse was in the last seconds, and when
  let detourUntil = 0;
  while (!(await shown('/Canvas/CompleteDialog'))) {
    assert.ok(Date.now() < started + 360000, 'the level ends within six minutes');
    if (Date.now() > started + 20000 * (shots + 1)) await shot('riding-' + ++shots);
    // The tutorial's buttons first, as a newcomer reads them.
    let step = null;
    for (const path of steps) if (!step && (await shown(path))) step = path;
    if (step) {
      track.length = 0;
      await stick.release();
      await tap(step);
      await sleep(300);
      continue;
    }
    stick.path = (await shown('/Canvas/TrainingControls/Stick')) ? '/Canvas/TrainingControls/Stick'
                                                                  : '/Canvas/GameplayButtons/HorseBtns/Stick';
    // The next arch, else the finish: the stick pushed the way it lies from the horse, as
    // the camera looks (the stick's up is the camera's forward).
    let target = null;
    for (const path of course) {
      const found = await query(page, path);
      if (!target && found?.shown) target = found;
    }
    const horse = await query(page, '/Horse');
    const now = Date.now();
    if (horse) track.push({at: now, x: horse.position[0], z: horse.position[2]});
    while (track.length && track[0].at < now - 2500) track.shift();
    const stuck = track.length > 3 && now - track[0].at > 2000 &&
                  Math.hypot(track.at(-1).x - track[0].x, track.at(-1).z - track[0].z) < 1;
    if (stuck && now > detourUntil) {
      detourUntil = now + 1500;
      console.log(`rode round something in the way at (${horse.position.map(Math.round)})`);
      track.length = 0;
    }
    if (target && horse?.camera) {
      const [dx, dz] = [target.position[0] - horse.position[0], target.position[2] - horse.position[2]];
      const [fx, fz] = [horse.camera.forward[0], horse.camera.forward[2]];
      const across = Math.hypot(fx, fz) || 1;
      // The camera's right on the ground: its forward turned a quarter to the right (the
      // world is left-handed, y up).
      const [ux, uz] = [fx / across, fz / across];
      let [side, ahead] = [dx * uz - dz * ux, dx * ux + dz * uz];
      // Behind: turned to, sideways, as a player turns round (never pushed down).
      if (ahead <= 0) [side, ahead] = [side >= 0 ? 1 : -1, 0.3];
      if (now < detourUntil) [side, ahead] = [1, 0.15];
      // The stick steers from the view as it was when the thumb went down: a thumb that
      // wants another way lifts and pushes again, from the view as it is now.
      const angle = Math.atan2(side, ahead);
      const since = Date.now() - (stick.pressedAt ?? 0);
      if (stick.down && (Math.abs(angle - stick.angle) > 0.35 || since > 1500)) await stick.release();
      if (!stick.down) stick.pressedAt = Date.now();
      stick.angle = angle;
      await stick.hold(side, ahead);
    } else {
      await stick.hold(0, 1);
    }
    await sleep(150);
  }
  await stick.release();
  await playUntil('the level to report its end', () => analytics.some(a => a.status === 'complete'), 10);
  await playUntil('the complete dialog in view', () => pagePoint(page, '/Canvas/CompleteDialog/Panel/NextBtn'), 10);
  await shot('level-complete');
  assert.ok((await canvasVariety()) > 20, 'the canvas shows a picture, not a blank');
});

test('the page reloaded keeps the progress', async () => {
  // What the level's end saved is in the browser's storage once its copy is done.
  await waitFor('the progress in storage', () => page.evaluate(() => !window.wildmanePage.syncing), 20);
  await page.reload();
  await playUntil('the main menu', async () => (await query(page, '/Canvas/MainPanel/PlayBtn'))?.shown, 90);
  await sleep(500);
  assert.equal((await query(page, '/Canvas/MainPanel/Profile/Name'))?.text, 'Anne');
  assert.equal(await shown('/Canvas/ProfileDialog'), false, 'no profile question for a returning rider');
  const coins = await query(page, '/Canvas/TopBar/Coins/Amount');
  assert.ok(Number(coins?.text) >= 1000, `the level's reward is there: ${coins?.text} coins`);
  await shot('reloaded');
});

test('links open in a new tab that cannot reach the game', async () => {
  const opened = browser.waitForTarget(t => /privacy/.test(t.url()), {timeout: 15000});
  await tap('/Canvas/MainPanel/BottomBar/PrivacyBtn');
  const tab = await opened;
  const other = await tab.page();
  assert.ok(other, 'a tab of its own');
  assert.notEqual(other, page);
  await other.close();
});

test('a phone held upright is asked to turn', async () => {
  await page.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  await sleep(300);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display), 'flex');
  await shot('portrait');
  await page.setViewport({width: phone.width, height: phone.height, hasTouch: true, isMobile: true});
  await sleep(300);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display), 'none');
});

test('a browser that refuses storage plays from memory and says so once', async () => {
  const other = await browser.newPage();
  watch(other);
  await other.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', {get: () => { throw new DOMException('refused', 'SecurityError'); }});
  });
  await other.goto(server.url);
  await waitFor('the first frame', () => other.evaluate(() => window.wildmanePage.firstFrameAt), 90);
  const note = await other.evaluate(() => document.getElementById('note').textContent);
  assert.match(note, /without saving/);
  await shot('no-storage', other);
  assert.equal(await other.evaluate(() => Module.wildmane.persistent()), false);
  await other.close();
});

test('the page reported no errors', () => {
  assert.deepEqual(problems, []);
});
