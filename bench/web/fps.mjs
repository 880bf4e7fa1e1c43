// Frames per second of the page in headless chromium with its software GPU
// (SwiftShader), at 720x1280, on the tenth level mid-run, as the page measures
// them itself over 10 s (window.stackshot.measure). The nine levels before are
// played by the native binary's autoplay at headless speed; their preferences
// go into the page's storage, so the page opens on Level 10.
//
// Prints one line per render scale: the page's own choice first, then fixed
// scales, with the spread of the per-second counts and of the frame times.
//
//   node bench/web/fps.mjs [--site build-web] [--binary build/stackshot] [--seconds 10]
//                          [--scales auto,1,0.75,0.5] [--screenshot FILE]
import { execFileSync } from 'node:child_process';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { serve } from '../../web/serve.mjs';
import { freshProfile, launch } from '../../tests/web/chromium.mjs';

const arg = (name, fallback) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : fallback);
const site = arg('--site', 'build-web');
const binary = arg('--binary', 'build/stackshot');
const seconds = Number(arg('--seconds', '10'));
const screenshot = arg('--screenshot', null);  // the page after the first measurement
const INTO_RUN = 4;  // seconds of the run before measuring

// The stored preferences after the autoplay's first nine levels, as the page's snapshot.
function preferencesAtLevel10() {
  const db = join(tmpdir(), `stackshot-fps-${process.pid}.db`);
  rmSync(db, { force: true });
  execFileSync(binary, ['--headless', '--autoplay', '--levels', '9', '--seed', '1', '--prefs', db], { stdio: 'ignore' });
  const rows = JSON.parse(execFileSync('python3', ['-c',
    'import json, sqlite3, sys; print(json.dumps(sqlite3.connect(sys.argv[1]).execute("select key, type, value from prefs").fetchall()))',
    db], { encoding: 'utf8' }));
  rmSync(db, { force: true });
  const escape = (s) => Array.from(new TextEncoder().encode(String(s)), (b) =>
    (b <= 32 || b > 126 || b === 37 ? '%' + b.toString(16).toUpperCase().padStart(2, '0') : String.fromCharCode(b))).join('');
  const bits = (f) => new Uint32Array(new Float32Array([f]).buffer)[0].toString(16);
  const lines = rows.sort((a, b) => (a[0] < b[0] ? -1 : 1)).map(([key, type, value]) =>
    type === 'int' ? `i ${escape(key)} ${value}` : type === 'float' ? `f ${escape(key)} ${bits(value)}` : `s ${escape(key)} ${escape(value)}`);
  return ['stackshot-prefs 1', ...lines, ''].join('\n');
}

let shotTaken = false;
async function measure(base, snapshot, scale) {
  const profile = freshProfile();
  const context = await launch(profile, { width: 720, height: 1280 });
  try {
    await context.addInitScript((text) => {
      if (!sessionStorage.getItem('seeded')) {
        localStorage.setItem('stackshot.prefs', text);
        sessionStorage.setItem('seeded', '1');
      }
    }, snapshot);
    const page = await context.newPage();
    await page.goto(base + '?autoplay=1&levels=1&seed=1' + (scale ? `&scale=${scale}` : ''));
    await page.waitForFunction(() => window.stackshot && window.stackshot.started, null, { timeout: 60000 });
    const level = await page.evaluate(() => window.stackshot.state().levelText);
    if (level !== 'Level 10') throw new Error(`the page opened on ${level}, not Level 10`);
    await page.waitForFunction(() => window.stackshot.state().status === 'Game', null, { timeout: 60000 });
    await page.waitForTimeout(INTO_RUN * 1000);
    const steps = [];
    const sampler = setInterval(() => page.evaluate(() => window.stackshot.state().stepMs).then((ms) => steps.push(ms), () => {}), 250);
    const r = await page.evaluate((s) => window.stackshot.measure(s), seconds);
    clearInterval(sampler);
    const { status, drawn } = await page.evaluate(() => window.stackshot.state());
    if (screenshot && !shotTaken) {
      await page.screenshot({ path: screenshot });
      shotTaken = true;
    }
    steps.sort((a, b) => a - b);
    return { ...r, stepMs: steps[Math.floor(steps.length / 2)], status, drawn };
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const snapshot = preferencesAtLevel10();
const server = await serve(site, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
console.log(`page frame rate, headless chromium (SwiftShader), 720x1280 CSS px at DPR 1, Level 10 from ${INTO_RUN} s into the run, ${seconds} s:`);
console.log('render scale        buffer      fps   per-second min..max   frame ms median / p95 / max   game step ms   draw calls, triangles');
try {
  for (const scale of (process.argv.includes('--scales') ? arg('--scales', '').split(',').map((s) => (s === 'auto' ? null : Number(s))) : [null, 1, 0.75, 0.5])) {
    const r = await measure(base, snapshot, scale);
    const label = scale ? `fixed ${scale}` : `page's pick: ${r.renderScale}`;
    console.log(`${label.padEnd(19)} ${r.canvas.join('x').padEnd(10)} ${r.fps.toFixed(1).padStart(5)}   ` +
                `${Math.min(...r.perSecond)}..${Math.max(...r.perSecond)}`.padEnd(22) +
                `${r.frameMs.median.toFixed(1)} / ${r.frameMs.p95.toFixed(1)} / ${r.frameMs.max.toFixed(1)}`.padEnd(30) +
                `${r.stepMs.toFixed(2)}`.padEnd(15) + `${r.drawn.drawCalls}, ${r.drawn.triangles}` +
                `${r.status === 'Game' ? '' : `  (ended ${r.status})`}`);
  }
} finally {
  server.close();
}
