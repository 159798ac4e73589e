// The browser's frame times: level 5 at quality 1 in headless Chromium (SwiftShader), as
// the desktop's `wildmane --benchmark` measures them (each frame from its start to the
// GPU's end, on 1/60 s steps), printed as the game prints them; with the download size
// and the time from opening the page to the first drawn frame.
//
//   node tests/web/benchmark.mjs [SITE] [FRAMES]      (SITE: build/web/site)
import {statSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {readFileSync} from 'node:fs';
import {launch, serve, sourceDir} from './browser.mjs';

const site = process.argv[2] || join(sourceDir, 'build', 'web', 'site');
const frames = Number(process.argv[3] || 600);
const server = await serve(site);
const [width, height] = (process.env.WM_BENCH_SIZE || '1280x720').split('x').map(Number);
const browser = await launch({width, height, unthrottled: true});
try {
  const page = await browser.newPage();
  const lines = [];
  let done;
  const finished = new Promise(resolve => (done = resolve));
  page.on('console', message => {
    const text = message.text();
    if (/^(benchmark|start-up|frame time|frame parts|last frame|peak memory):/.test(text)) lines.push(text);
    if (text.startsWith('peak memory:')) done();
  });
  const taps = ['60:/CutSceneCamera/CutScenes/SkipBtn', '90:/Canvas/ObjectiveDialog/Panel/OkBtn'];
  const address = `${server.url}?level=5&quality=1&seed=1&benchmark=${frames}&` +
                  taps.map(t => 'tap=' + encodeURIComponent(t)).join('&');
  const opened = Date.now();
  await page.goto(address);
  await Promise.race([finished, new Promise((_, fail) => setTimeout(() => fail(new Error('no report')), 300000))]);
  const firstFrame = await page.evaluate(() => window.wildmanePage.firstFrameAt);
  for (const line of lines) console.log(line);
  console.log(`page: first frame drawn ${Math.round(firstFrame)} ms after the page opened`);
  let raw = 0, zipped = 0;
  for (const file of ['wildmane.wasm', 'wildmane.data', 'wildmane.js', 'index.html']) {
    const bytes = readFileSync(join(site, file));
    raw += statSync(join(site, file)).size;
    zipped += gzipSync(bytes, {level: 9}).length;
    console.log(`size: ${file} ${(bytes.length / 1e6).toFixed(2)} MB, ${(gzipSync(bytes, {level: 9}).length / 1e6).toFixed(2)} MB gzip`);
  }
  console.log(`size: all ${(raw / 1e6).toFixed(2)} MB, ${(zipped / 1e6).toFixed(2)} MB gzip (${Date.now() - opened} ms in all)`);
} finally {
  await browser.close();
  server.stop();
}
