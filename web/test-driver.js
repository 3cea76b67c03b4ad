// Plays the browser build in Debian's headless Chromium, held as a phone, through puppeteer-core.
// Usage: node web/test-driver.js URL REFERENCE_DIR OUT_DIR
// Prints one "ok"/"FAIL" line per check, the figures, and a closing "N passed, N failed" line.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');

const [url, refDir, outDir] = process.argv.slice(2);
const Phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const results = { passed: 0, failed: 0 };
const figures = [];

function check(name, ok, detail) {
  if (ok) results.passed++;
  else results.failed++;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${name}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, fn, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(100);
  }
}

function chromium() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

async function launch() {
  const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'smashwall-chromium-'));
  const args = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
    `--user-data-dir=${userDir}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args, userDataDir: userDir });
  return { browser, userDir };
}

// A page of its own in a context of its own, emulated as the phone, with its console kept.
async function phonePage(browser, context) {
  const page = await (context || browser).newPage();
  await page.emulate({
    viewport: Phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Chrome Mobile Safari/537.36',
  });
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('pageerror: ' + e.message));
  return page;
}

const probe = (page) =>
  page.evaluate(() => (window.Module && Module.calledRun && Module._smashwall_probe ? JSON.parse(Module.UTF8ToString(Module._smashwall_probe())) : null));

// The screen rectangle of a named element, in CSS pixels.
async function locate(page, name) {
  const r = await page.evaluate((n) => {
    const p = Module.allocateUTF8(n);
    const t = Module.UTF8ToString(Module._smashwall_locate(p));
    Module._free(p);
    return t;
  }, name);
  if (!r) return null;
  const [x, y, w, h] = r.split(',').map(Number);
  const s = await gameScale(page);
  return { x: s.ox + x * s.k, y: s.oy + y * s.k, w: w * s.k, h: h * s.k };
}

// How game pixels map onto the page: the game's screen letterboxed into the canvas.
async function gameScale(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const size = Module.arguments[Module.arguments.indexOf('--size') + 1].split('x').map(Number);
    const k = Math.min(c.clientWidth / size[0], c.clientHeight / size[1]);
    return { k, ox: (c.clientWidth - size[0] * k) / 2, oy: (c.clientHeight - size[1] * k) / 2 };
  });
}

async function touch(page, x, y, id = 0) {
  const cdp = await page.target().createCDPSession();
  const point = { x, y, id, radiusX: 4, radiusY: 4, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await sleep(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

async function touchElement(page, name) {
  const r = await until(name, () => locate(page, name), 15000);
  await touch(page, r.x + r.w / 2, r.y + r.h / 2);
}

const summaryLine = (page) => page.lines.find((l) => l.startsWith('summary: '));
// The frame-time figures are wall times: two runs of the same game differ only there.
const untimed = (line) => (line || '').replace(/ (frame_ms_p50|frame_ms_p99|frame_ms_max|load_ms_max)=[0-9.]+/g, '');
const field = (line, key) => Number((line.match(new RegExp(`\\b${key}=([0-9.]+)`)) || [])[1]);

// Screenshots compared with a reference: both shrunk by 6, then the mean difference per channel.
function shrink(png, by) {
  const w = Math.floor(png.width / by), h = Math.floor(png.height / by);
  const out = new PNG({ width: w, height: h });
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++)
      for (let c = 0; c < 4; c++) {
        let sum = 0;
        for (let dy = 0; dy < by; dy++)
          for (let dx = 0; dx < by; dx++) sum += png.data[((y * by + dy) * png.width + x * by + dx) * 4 + c];
        out.data[(y * w + x) * 4 + c] = Math.round(sum / (by * by));
      }
  return out;
}

async function compareShot(page, name, tolerance) {
  const shot = shrink(PNG.sync.read(await page.screenshot({ type: 'png' })), 6);
  fs.writeFileSync(path.join(outDir, name + '.png'), PNG.sync.write(shot));
  const ref = path.join(refDir, name + '.png');
  if (!fs.existsSync(ref) && process.env.CI) {
    check(`${name} screenshot has a reference`, false, ref + ' is missing');
    return;
  }
  if (!fs.existsSync(ref) || process.env.SMASHWALL_UPDATE_REFERENCES === '1') {
    fs.mkdirSync(refDir, { recursive: true });
    fs.writeFileSync(ref, PNG.sync.write(shot));
    console.log(`web: reference ${name}.png written`);
    return;
  }
  const want = PNG.sync.read(fs.readFileSync(ref));
  if (!check(`${name} screenshot has the reference's size`, want.width === shot.width && want.height === shot.height))
    return;
  let diff = 0;
  for (let i = 0; i < want.data.length; i++) diff += Math.abs(want.data[i] - shot.data[i]);
  const mean = diff / want.data.length / 255;
  check(`${name} screenshot matches its reference`, mean <= tolerance, `mean difference ${(mean * 100).toFixed(2)}%`);
}

// A person's play: a tap serves; then each finger taps as the ball comes back towards its player, once it
// is within reach (the nearer player to the ball's height is the one it comes to).
async function playByTouches(page, seconds, fingers, stop) {
  const cdp = await page.target().createCDPSession();
  const end = Date.now() + seconds * 1000;
  const reach = Number(process.env.WEB_TOUCH_REACH || 330);
  let lastX = null;
  const lastTap = {};
  while (Date.now() < end) {
    const p = await probe(page);
    if (stop && p && stop(p)) break;
    const now = Date.now();
    for (const f of fingers) {
      const me = p && p[f.who];
      let tap = false;
      if (p && p.ball && me) {
        const others = fingers.filter((g) => g !== f && p[g.who]);
        const mine = others.every((g) => Math.abs(p.ball[1] - me[1]) <= Math.abs(p.ball[1] - p[g.who][1]));
        const coming = lastX !== null && p.ball[0] < lastX;
        const still = lastX !== null && p.ball[0] === lastX;
        const ahead = p.ball[0] - me[0];
        tap = mine && ((coming && ahead < reach && ahead > 0) || still) && now - (lastTap[f.who] || 0) > 500;
      } else {
        tap = now - (lastTap[f.who] || 0) > 1000; // no ball yet: serve
      }
      if (tap) {
        lastTap[f.who] = now;
        const point = { x: f.x, y: f.y, id: f.id, radiusX: 4, radiusY: 4, force: 1 };
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
        await sleep(40);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      }
    }
    if (p && p.ball) lastX = p.ball[0];
    await sleep(25);
  }
  await cdp.detach();
}

async function personFlow(browser) {
  const page = await phonePage(browser);
  await page.goto(url + '?seed=7', { waitUntil: 'load' });
  const first = await until('the first frame', () => page.evaluate(() => window.Module && Module.firstFrameMs), 30000);
  figures.push(`navigation to first frame: ${first.toFixed(0)} ms`);
  await until('the consent question', async () => (await probe(page))?.scene === 'consent_check', 20000);
  await sleep(1500);
  await touchElement(page, 'ConsentYesButton');
  await until('the home screen', async () => (await probe(page))?.scene === 'splash', 30000);
  check('consent answered by a touch reaches the home screen', true);
  await sleep(2500);
  await compareShot(page, 'home', 0.04);
  // Play: PLAY opens the game, a touch in the lower half serves, touches play on.
  await touchElement(page, 'PlayButton');
  await until('a game', async () => (await probe(page))?.scene === 'game_pell', 20000);
  const below = { who: 'one', x: Phone.width / 2, y: Phone.height * 0.75, id: 0 };
  await sleep(1500);
  // The rally's picture: after the first return, the ball well on its way back to the wall and the
  // player on the ground again, where the camera rests.
  let ground = 0;
  await playByTouches(page, 60, [below], (p) => {
    if (p.one) ground = Math.max(ground, p.one[1]);
    return p.hits >= 1 && p.ball && p.one && p.ball[0] - p.one[0] > 600 && p.one[1] >= ground - 4;
  });
  await compareShot(page, 'rally', 0.04);
  const p = await until('the game to end', async () => {
    await playByTouches(page, 2, [below]);
    const q = await probe(page);
    return q && q.games >= 1 ? q : null;
  }, 120000);
  check('a game served and played by touches ends and is counted', p.games === 1 && p.storedGames >= 1, JSON.stringify(p));
  await page.close();
}

async function botGames(browser) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(browser, context);
  await page.goto(url + '?bot=1&games=3&seed=11', { waitUntil: 'load' });
  await until('the bot run to end', () => summaryLine(page), 1200000); // three games in real time, some 5 minutes
  const line = summaryLine(page);
  check('?bot=1&games=3 ends with games=3', field(line, 'games') === 3, line);
  // A frame's work is timed in the page too: the summary's figures are the page's own frames.
  check('the summary times the page\'s frames', field(line, 'frame_ms_max') > 0 && field(line, 'load_ms_max') > 0, line);
  const median = page.lines.find((l) => l.startsWith('web: median frame interval'));
  if (median) figures.push(median.replace('web: ', ''));
  await until('the store to be written', () => page.evaluate(() => !Module.storeBusy()), 10000);
  const before = await probe(page);
  await page.reload({ waitUntil: 'load' });
  const after = await until('the reloaded game', () => probe(page), 30000);
  check('a reload keeps the game count and the record',
    before.storedGames >= 3 && after.storedGames === before.storedGames && after.record === before.record,
    `before ${before.storedGames} games, record ${before.record}; after ${after.storedGames}, ${after.record}`);
  await context.close();
}

// A page in a fresh context, opened straight on a scene and given a moment to settle.
async function openScene(browser, query, scene) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(browser, context);
  await page.goto(url + query, { waitUntil: 'load' });
  await until(scene, async () => (await probe(page))?.scene === scene, 30000);
  await sleep(1500);
  return { context, page };
}

async function twoFingerMatch(browser) {
  const { context, page } = await openScene(browser, '?seed=5&scene=2players', '2players');
  const one = { who: 'one', x: Phone.width / 2, y: Phone.height * 0.75, id: 1 };
  const two = { who: 'two', x: Phone.width / 2, y: Phone.height * 0.25, id: 2 };
  let p = null;
  const end = Date.now() + 90000;
  while (Date.now() < end) {
    await playByTouches(page, 3, [one, two]);
    p = await probe(page);
    if (p.hitsOne > 0 && p.hitsTwo > 0) break;
  }
  check('a two-finger match: both players hit the ball', p && p.hitsOne > 0 && p.hitsTwo > 0, JSON.stringify(p));
  await context.close();
}

// A hidden page pauses the game as a return from the background does; the browser's back is the back key.
async function pauseAndBack(browser) {
  const { context, page } = await openScene(browser, '?seed=9&scene=game_pell', 'game_pell');
  await touch(page, Phone.width / 2, Phone.height * 0.75); // serve
  await sleep(1000);
  const setHidden = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  await setHidden(true);
  await sleep(300);
  await setHidden(false);
  const paused = await until('the pause', async () => ((await probe(page))?.timeScale === 0 ? true : null), 5000)
    .catch(() => false);
  check('a hidden page pauses the game on its return', paused);
  await touchElement(page, 'ResumeButton');
  await until('the game to go on', async () => (await probe(page))?.timeScale > 0, 10000);
  await sleep(1000);
  await page.evaluate(() => history.back());
  const backPaused = await until('the back key', async () => ((await probe(page))?.timeScale === 0 ? true : null), 5000)
    .catch(() => false);
  check('the browser\'s back pauses the game as the back key does', backPaused);
  await context.close();
}

async function headlessSpeed(browser, games) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(browser, context);
  await page.goto(url + `?bot=1&headless=1&games=${games}&seed=3`, { waitUntil: 'load' });
  await until('the headless run', () => page.lines.find((l) => l.includes('simulated seconds per wall second')), 300000);
  const line = summaryLine(page);
  check(`?bot=1&headless=1&games=${games} ends with games=${games}`, field(line, 'games') === games, line);
  if (process.env.NATIVE_SUMMARY)
    check('the browser plays the same game as the native build on the same seed', untimed(line) === untimed(process.env.NATIVE_SUMMARY),
      'native: ' + process.env.NATIVE_SUMMARY);
  const speed = page.lines.find((l) => l.includes('simulated seconds per wall second'));
  figures.push('browser headless bot: ' + speed.replace('web: ', ''));
  await context.close();
  return Number(speed.match(/([0-9.]+) simulated/)[1]);
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const { browser, userDir } = await launch();
  const steps = [
    ['the person flow', () => personFlow(browser)],
    ['the bot games', () => botGames(browser)],
    ['the two-finger match', () => twoFingerMatch(browser)],
    ['pause and back', () => pauseAndBack(browser)],
    ['the headless bot', async () => {
      const games = Number(process.env.WEB_HEADLESS_GAMES || 3);
      const speed = await headlessSpeed(browser, games);
      if (process.env.NATIVE_SPEED) {
        const native = Number(process.env.NATIVE_SPEED);
        figures.push(`native headless bot: ${native.toFixed(1)} simulated seconds per wall second; browser/native ${(speed / native).toFixed(2)}`);
      }
    }],
  ];
  for (const [name, step] of steps) {
    if (process.env.WEB_ONLY && !name.includes(process.env.WEB_ONLY)) continue; // one step, while working on it
    try {
      await step();
    } catch (e) {
      check(name, false, e.message);
    }
  }
  await browser.close();
  fs.rmSync(userDir, { recursive: true, force: true });
  for (const f of figures) console.log('figure: ' + f);
  console.log(`${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed ? 1 : 0);
})();
