// The page as a player meets it, in Debian's chromium with touch: a 360x640
// phone at device pixel ratio 2, served by our own server, the analytics posted
// across origins to a real local collector. Each step leaves a screenshot in
// build-web/test-output/.
//
// The menu shows; a tap starts the run; a swipe moves the runner sideways; the
// autoplay wins Level1 and its Continue leads to "Level 2"; a reload still shows
// "Level 2"; an upgrade bought right before the page (and then the browser) is
// closed is still bought when it opens again; with the server gone after those
// visits, the page loads from its cache and plays. The sound runs after the
// first touch, and a browser without WebGL 2 gets a message in place of the game.
//
//   node tests/web/browser-test.mjs [--site build-web]
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../web/serve.mjs';
import { freshProfile, launch } from './chromium.mjs';

const site = process.argv.includes('--site') ? process.argv[process.argv.indexOf('--site') + 1] : 'build-web';
const shots = join(site, 'test-output');
const PHONE = { width: 360, height: 640, scale: 2, touch: true };
const LEVEL_SECONDS = 120;  // the autoplay's Level1 takes about 21 s of game time

// Receives the analytics reports the page posts; answers the browser's CORS
// preflight as a collector on another origin must.
function startCollector() {
  const reports = [];
  const server = createServer((req, res) => {
    const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Methods': 'POST',
                   'Access-Control-Allow-Headers': 'Content-Type' };
    if (req.method === 'OPTIONS') return res.writeHead(204, cors).end();
    let body = '';
    req.on('data', (d) => { body += d; });
    req.on('end', () => {
      reports.push(body);
      res.writeHead(200, { ...cors, 'Content-Type': 'application/json' }).end('{}');
    });
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok({ server, reports })));
}

const log = (step) => console.log(`browser test: ${step}`);
async function state(page) { return page.evaluate(() => window.stackshot.state()); }
async function until(page, what, test, seconds = 30) {
  await page.waitForFunction(test, null, { timeout: seconds * 1000, polling: 100 })
    .catch((e) => { throw new Error(`${what}: not within ${seconds} s (${e.message.split('\n')[0]})`); });
}
async function shot(page, name) {
  await page.screenshot({ path: join(shots, `${name}.png`) });
}
async function open(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.goto(url);
  await until(page, 'the game starts', () => window.stackshot && (window.stackshot.started || window.stackshot.failed));
  const failed = await page.evaluate(() => window.stackshot.failed);
  assert.equal(failed, null, `the page refused to start: ${failed}`);
  page.problems = problems;
  return page;
}
function tapTarget(s, name) {
  const b = s.buttons.find((x) => x.name === name);
  assert.ok(b, `no button "${name}" among ${s.buttons.map((x) => x.name).join(', ')}`);
  return b;
}

async function main() {
  rmSync(shots, { recursive: true, force: true });
  mkdirSync(shots, { recursive: true });
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  // The server: the types the page needs, and nothing outside the site.
  for (const [path, type] of [['', 'text/html'], ['stackshot.wasm', 'application/wasm'], ['stackshot.js', 'text/javascript'],
                              ['manifest.webmanifest', 'application/manifest+json'], ['sw.js', 'text/javascript']]) {
    const r = await fetch(base + path);
    assert.equal(r.status, 200, path);
    assert.ok(r.headers.get('content-type').startsWith(type), `${path} is served as ${r.headers.get('content-type')}`);
  }
  for (const path of ['missing.js', '%2e%2e/Makefile', '..%2fMakefile'])
    assert.equal((await fetch(base + path)).status, 404, `${path} stays out of reach`);
  log('the server gives each file its type and nothing outside the site');
  const collector = await startCollector();
  const analytics = `?analytics=${encodeURIComponent(`http://127.0.0.1:${collector.server.address().port}/collect`)}`;
  const profile = freshProfile();
  let context = await launch(profile, PHONE);
  try {
    // The menu, on a canvas at the phone's pixel density (recording what the finger does).
    let page = await open(context, base + analytics + '&record=1');
    await until(page, 'the main menu', () => window.stackshot.state().panels.includes('Main'));
    let s = await state(page);
    assert.deepEqual(s.canvas, [720, 1280], 'the canvas draws at the device pixel ratio');
    assert.equal(s.status, 'Menu');
    assert.equal(s.levelText, 'Level 1');
    await shot(page, '1-menu');
    log(`the menu shows (the game ran ${await page.evaluate(() => window.stackshot.startedMs)} ms after the navigation began)`);

    // A tap over the track starts the run, and wakes the sound.
    await page.touchscreen.tap(180, 300);
    await until(page, 'the run starts', () => window.stackshot.state().status === 'Game');
    // (Headless chromium lets audio run before any gesture, so only the after is seen.)
    await until(page, 'the sound runs', () => {
      const sound = window.stackshot.sound();
      return sound.length > 0 && sound.every((s) => s === 'running');
    }, 5);
    await shot(page, '2-run-started');
    log('a tap starts the run; the sound runs');

    // A swipe to the right moves the runner to the right.
    const cdp = await context.newCDPSession(page);
    const before = (await state(page)).runnerX;
    const touch = (type, x) => cdp.send('Input.dispatchTouchEvent',
                                        { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: 420, id: 1 }] });
    await touch('touchStart', 150);
    for (let i = 1; i <= 12; ++i) {
      await touch('touchMove', 150 + i * 8);
      await page.waitForTimeout(30);
    }
    await page.waitForTimeout(200);
    const after = (await state(page)).runnerX;
    await touch('touchEnd');
    assert.ok(after > before + 0.5, `the runner moved right: x ${before} -> ${after}`);
    await shot(page, '3-swiped');
    log(`a swipe moves the runner (x ${before} -> ${after})`);

    // The page's recording holds the tap and the swipes; played by the native
    // build (where it is built) it ends where the page's runner is now. A short
    // swipe back first, so that the runner stands off the side's limit.
    await touch('touchStart', 200);
    for (let i = 1; i <= 3; ++i) {
      await touch('touchMove', 200 - i * 4);
      await page.waitForTimeout(30);
    }
    await touch('touchEnd');
    await page.waitForTimeout(300);
    const [recording, seen] = await page.evaluate(() => [window.stackshot.recording(), window.stackshot.state()]);
    const [header, ...events] = recording.trim().split('\n').map((line) => JSON.parse(line));
    assert.equal(header.format, 'stackshot replay');
    assert.match(header.build, / wasm32 /);
    assert.deepEqual(header.screen, [720, 1280]);
    assert.ok(events.some((e) => e[1] === 'down') && events.filter((e) => e[1] === 'move').length >= 12,
              `the tap and the swipe are recorded: ${events.length} events`);
    const native = join(site, '..', 'build', 'stackshot');
    if (existsSync(native)) {
      const file = join(shots, 'page.replay');
      writeFileSync(file, recording);
      const out = execFileSync(native, ['--replay', file, '--content', join(site, '..', 'content')], { encoding: 'utf8' });
      const x = /player at +x (-?[0-9.]+),/.exec(out);
      assert.ok(x, out);
      assert.ok(Math.abs(seen.runnerX) < 4, `the runner stands off the side: x ${seen.runnerX}`);
      assert.equal(Number(x[1]), seen.runnerX, 'the native build plays the page\'s recording to the same place');
      assert.match(out, new RegExp(`run status +${seen.status}\\n`));
      log(`the page's recording (${events.length} events) plays natively to the same runner x ${seen.runnerX}`);
    } else {
      log(`the page's recording holds ${events.length} events (no native build here to play it)`);
    }
    await page.close();

    // The autoplay wins Level1; its Continue leads to "Level 2".
    page = await open(context, base + analytics + '&autoplay=1&levels=1&seed=1');
    await until(page, 'the success panel', () => window.stackshot.state().panels.includes('Success'), LEVEL_SECONDS);
    await shot(page, '4-success');
    await until(page, 'Level 2 after Continue', () => window.stackshot.state().autoplayDone);
    await until(page, 'the menu of Level 2', () => window.stackshot.state().levelText === 'Level 2');
    await shot(page, '5-level-2');
    log('the autoplay wins Level1 and Continue leads to Level 2');

    // A reload still shows Level 2.
    await page.reload();
    await until(page, 'the game starts again', () => window.stackshot && window.stackshot.started);
    await until(page, 'the menu', () => window.stackshot.state().panels.includes('Main'));
    assert.equal((await state(page)).levelText, 'Level 2');
    await shot(page, '6-reloaded');
    log('a reload still shows Level 2');

    // An upgrade bought right before the page closes stays bought.
    s = await state(page);
    const affordable = s.buttons.filter((b) => b.name.startsWith('UpgradeButton_') &&
                                         s.prices[b.name.slice('UpgradeButton_'.length)] <= s.currency);
    assert.ok(affordable.length > 0, `an affordable upgrade with ${s.currency} among ${JSON.stringify(s.prices)}`);
    const button = affordable[0];
    const levelsBefore = s.upgrades;
    await page.touchscreen.tap(button.x, button.y);
    await page.waitForFunction((was) => {
      const now = window.stackshot.state().upgrades;
      return Object.keys(now).some((k) => now[k] > was[k]);
    }, levelsBefore, { polling: 'raf', timeout: 10000 });
    const levelsBought = (await state(page)).upgrades;
    await page.close();
    page = await open(context, base);
    assert.deepEqual((await state(page)).upgrades, levelsBought, 'the upgrade is kept when the page closes at once');
    await page.close();
    await context.close();
    context = await launch(profile, PHONE);
    page = await open(context, base);
    await until(page, 'the menu', () => window.stackshot.state().panels.includes('Main'));
    s = await state(page);
    assert.deepEqual(s.upgrades, levelsBought, 'the upgrade is kept when the browser closes too');
    assert.equal(s.levelText, 'Level 2');
    await shot(page, '7-upgrade-kept');
    log(`an upgrade bought right before closing is kept (${JSON.stringify(levelsBefore)} -> ${JSON.stringify(levelsBought)})`);

    // The analytics reached the collector on another origin through fetch.
    assert.ok(collector.reports.some((r) => r.includes('Level1')), `a Level1 report among ${collector.reports.length}`);
    log(`${collector.reports.length} analytics reports reached the collector`);

    // Without WebGL 2 the page says so instead of starting.
    const bare = freshProfile();
    const noGl = await launch(bare, PHONE, ['--disable-webgl']);
    try {
      const p = await noGl.newPage();
      await p.goto(base);
      await p.waitForFunction(() => window.stackshot && window.stackshot.failed, null, { timeout: 10000 });
      assert.match(await p.textContent('#message'), /WebGL 2/);
      assert.ok(await p.isVisible('#message'), 'the message shows');
      await p.screenshot({ path: join(shots, '7b-no-webgl.png') });
    } finally {
      await noGl.close();
      rmSync(bare, { recursive: true, force: true });
    }
    log('without WebGL 2 the page says so');

    // Offline: the server is gone; the page comes from the service worker's cache.
    await until(page, 'the service worker controls the page',
                () => navigator.serviceWorker.controller !== null, 30);
    await page.close();
    await new Promise((ok) => server.close(ok));
    server.closeAllConnections?.();
    page = await open(context, base + '?seed=2');
    await until(page, 'the menu offline', () => window.stackshot.state().panels.includes('Main'));
    await page.touchscreen.tap(180, 300);
    await until(page, 'the run starts offline', () => window.stackshot.state().status === 'Game');
    await page.waitForTimeout(1500);
    assert.ok((await state(page)).status === 'Game', 'it plays offline');
    await shot(page, '8-offline');
    log('with the server gone the page loads from its cache and plays');
    assert.deepEqual(page.problems, [], 'no script errors');
  } finally {
    await context.close().catch(() => {});
    collector.server.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  log(`passed; screenshots in ${shots}`);
}

main().catch((e) => {
  console.error(`browser test FAILED: ${e.stack || e}`);
  process.exit(1);
});
