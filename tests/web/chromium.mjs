// Debian's chromium, driven by playwright-core: found on PATH (never a
// downloaded browser) and started with a fresh profile and nothing that talks
// to the network on its own. Software GPU (SwiftShader) for WebGL 2.
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

export function chromiumPath() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH: scripts/setup.sh web installs it');
  }
}

export function freshProfile() {
  return mkdtempSync(join(tmpdir(), 'stackshot-chromium-'));
}

// A browser with the profile in `profile`, its pages `width`x`height` CSS pixels
// at `scale` device pixels each; with touch when `touch`.
// `extraFlags` go after the usual ones.
export function launch(profile, { width, height, scale = 1, touch = false }, extraFlags = []) {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: [...FLAGS, ...extraFlags],
    viewport: { width, height },
    deviceScaleFactor: scale,
    isMobile: touch,
    hasTouch: touch,
    serviceWorkers: 'allow',
  });
}
