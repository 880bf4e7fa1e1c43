// The page around the game: checks the browser, sizes the canvas, shows the
// loading bar, starts the game's program (stackshot.js) with the address's test
// parameters, wakes the sound on the first touch, keeps the frame rate in view
// (and lowers the render scale when drawing cannot keep up), and offers a
// read-only view of the game's state as window.stackshot.
//
// Address parameters: autoplay=1, levels=N, seed=S (the autoplay plays N levels
// with that seed), record=1 (what the player does is recorded: recording()
// gives it as a replay file for `stackshot --replay`), analytics=URL (where
// level reports are posted), scale=F (a fixed render scale, 0.25 to 1; without
// it the page picks one), safe-area=T,B,L,R (canvas pixels a notch covers at
// the top, bottom, left and right).
(function () {
  'use strict';
  const canvas = document.getElementById('canvas');
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const statusLine = document.getElementById('status');

  function fail(reason) {
    loading.style.display = 'none';
    canvas.style.display = 'none';
    document.getElementById('reason').textContent = reason;
    document.getElementById('message').style.display = 'block';
    view.failed = reason;
  }

  const view = {
    failed: null,
    started: false,
    renderScale: 1,
    // The game's state: level text, status, runner x, currency, panels, upgrade
    // levels, the buttons a finger can press; null before the game runs.
    state() {
      if (!view.started) return null;
      return JSON.parse(Module.UTF8ToString(Module._stackshot_state()));
    },
    // With record=1, the run so far as a replay file's text ('' otherwise).
    recording() {
      if (!view.started) return '';
      return Module.UTF8ToString(Module._stackshot_recording());
    },
    // Frames per second over the next `seconds`, as the browser presented them.
    measure(seconds) { return meter.measure(seconds); },
    // The state of each audio context the game opened ('suspended' until the first touch).
    sound() { return audioContexts.map((ctx) => ctx.state); },
  };
  window.stackshot = view;
  window.stackshotFailed = fail;

  // ---- what the browser must have ----
  if (!document.createElement('canvas').getContext('webgl2')) {
    fail('This browser has no WebGL 2, which the game draws with. Try a current Chrome, Firefox or Safari, ' +
         'or turn on hardware acceleration.');
    return;
  }
  if (typeof WebAssembly !== 'object') {
    fail('This browser cannot run WebAssembly, which the game is made of.');
    return;
  }

  // ---- sound: audio contexts may only start after a gesture ----
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = class extends NativeAudioContext {
      constructor(...args) { super(...args); audioContexts.push(this); }
    };
    window.webkitAudioContext = window.AudioContext;
  }
  function wakeSound() {
    for (const ctx of audioContexts) if (ctx.state === 'suspended') ctx.resume();
  }
  for (const type of ['pointerup', 'touchend', 'mousedown', 'keydown', 'click'])
    window.addEventListener(type, wakeSound, { capture: true, passive: true });

  // ---- the canvas at the screen's pixel density ----
  const fixedScale = Number(params.get('scale'));
  if (fixedScale > 0) view.renderScale = Math.min(1, Math.max(0.25, fixedScale));
  function fit() {
    const box = canvas.getBoundingClientRect();
    const ratio = (window.devicePixelRatio || 1) * view.renderScale;
    const w = Math.max(1, Math.round(box.width * ratio));
    const h = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  fit();
  window.addEventListener('resize', fit);

  // ---- frame rate: measured on the browser's own frames ----
  const meter = {
    times: [],
    waiting: [],
    tick(t) {
      this.times.push(t);
      if (this.times.length > 2400) this.times.splice(0, 1200);
      for (const w of this.waiting.slice()) {
        if (t - w.from >= w.ms) {
          this.waiting.splice(this.waiting.indexOf(w), 1);
          w.resolve(this.report(w.from, t));
        }
      }
    },
    report(from, to) {
      const ts = this.times.filter((t) => t >= from && t <= to);
      const gaps = ts.slice(1).map((t, i) => t - ts[i]).sort((a, b) => a - b);
      const q = (p) => gaps.length ? gaps[Math.min(gaps.length - 1, Math.floor(p * gaps.length))] : 0;
      const perSecond = [];
      for (let s = from; s + 1000 <= to; s += 1000) perSecond.push(ts.filter((t) => t >= s && t < s + 1000).length);
      return {
        fps: (ts.length - 1) * 1000 / (ts[ts.length - 1] - ts[0]),
        frames: ts.length - 1,
        seconds: (to - from) / 1000,
        frameMs: { median: q(0.5), p95: q(0.95), max: gaps.length ? gaps[gaps.length - 1] : 0 },
        perSecond,
        renderScale: view.renderScale,
        canvas: [canvas.width, canvas.height],
      };
    },
    measure(seconds) {
      return new Promise((resolve) => this.waiting.push({ from: performance.now(), ms: seconds * 1000, resolve }));
    },
  };
  // When drawing cannot keep up with 60 frames a second, draw fewer pixels:
  // three seconds in a row below 57 take the render scale a step down (0.25),
  // to half at least. Only downwards, so the picture does not keep changing.
  let slowSince = null;
  let judgedFrom = 0;  // frames before the last change of scale do not count
  function adapt(t) {
    if (fixedScale > 0 || view.renderScale <= 0.5 || t - judgedFrom < 2000) return;
    const lastSecond = meter.times.filter((x) => x > t - 1000 && x > judgedFrom).length;
    if (lastSecond >= 57) { slowSince = null; return; }
    if (slowSince === null) slowSince = t;
    if (t - slowSince >= 3000) {
      view.renderScale = Math.max(0.5, view.renderScale - 0.25);
      slowSince = null;
      judgedFrom = t;
      fit();
    }
  }
  function onFrame(t) {
    fit();
    meter.tick(t);
    if (view.started) adapt(t);
    else judgedFrom = t;
    requestAnimationFrame(onFrame);
  }
  requestAnimationFrame(onFrame);

  // ---- the game's program ----
  const args = [];
  if (params.get('autoplay') === '1') args.push('--autoplay');
  // The page keeps the recording; the path only switches it on.
  if (params.get('record') === '1') args.push('--record', 'page');
  for (const [param, flag] of [['levels', '--levels'], ['seed', '--seed'], ['analytics', '--analytics-url'],
                               ['safe-area', '--safe-area']])
    if (params.has(param)) args.push(flag, params.get(param));

  window.Module = {
    canvas,
    arguments: args,
    setStatus(text) {
      // "Downloading data... (loaded/total)" while the packed content comes in.
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) fill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))).toFixed(1) + '%';
      if (text) statusLine.textContent = text.replace(/\.\.\..*$/, '...');
    },
    onRuntimeInitialized() {
      fill.style.width = '100%';
    },
    postRun: [() => {
      if (view.failed) return;
      view.started = true;
      view.startedMs = Math.round(performance.now());  // after the navigation began
      loading.style.display = 'none';
    }],
    printErr(text) { console.warn(text); },
    onAbort(what) { fail('The game stopped: ' + what); },
  };
  const script = document.createElement('script');
  script.src = 'stackshot.js';
  script.onerror = () => fail('The game could not be downloaded. Check the connection and reload.');
  document.body.appendChild(script);

  // ---- offline play: the service worker caches the build ----
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline play:', e));
  }
})();
