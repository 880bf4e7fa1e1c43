// Names the service worker's cache after the build: a hash of every file the
// worker caches, written into build-web/sw.js. A rebuild that changes nothing
// keeps the name, so players keep their cache.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const site = process.argv[2];
const worker = join(site, 'sw.js');
let text = readFileSync(worker, 'utf8');
const files = JSON.parse(/const FILES = (\[[^\]]*\])/.exec(text)[1].replace(/'/g, '"'));
const hash = createHash('sha256');
for (const f of files) if (f !== './') hash.update(readFileSync(join(site, f)));
text = text.replace('BUILD_ID', hash.digest('hex').slice(0, 16));
writeFileSync(worker, text);
