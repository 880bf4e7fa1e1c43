// Runs the unit suite compiled to WebAssembly under node, on the real file
// system, whole but for the tests that need what a wasm program under node does
// not have (each listed with the reason). Node runs it with wasm tail calls
// switched off: the browser build must not contain one (see web/web.cmake).
//
//   node tests/web/run-wasm-suite.mjs build-wasm/stackshot_tests.js [gtest flags...]
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const NO_PROCESSES = 'starts a child process (the game binary, or a fork killed mid-write): a wasm program under node starts none';
const NO_SERVER = 'serves HTTP from a thread of the test: the wasm build has no threads, and node no XMLHttpRequest for the ' +
  'fetch backend; the browser test posts the analytics to a real collector instead';

// Every suite of a test file that runs the binary (through tests/support/Process.h
// or by starting STACKSHOT_BINARY itself), found
// in the sources so that a new one is left out too; then the single cases.
function suitesRunningTheBinary() {
  const tests = join(dirname(fileURLToPath(import.meta.url)), '..');
  const suites = new Set();
  for (const file of readdirSync(tests, { recursive: true })) {
    if (!file.endsWith('.cpp')) continue;
    const text = readFileSync(join(tests, file), 'utf8');
    if (!(text.includes('RunProcess(') || text.includes('STACKSHOT_BINARY')) || file.startsWith('support')) continue;
    for (const m of text.matchAll(/^TEST(?:_F|_P)?\((\w+),/gm)) suites.add(m[1]);
  }
  return [...suites].sort().map((s) => [`${s}.*`, NO_PROCESSES]);
}

export const LEFT_OUT = [
  ...suitesRunningTheBinary(),
  ['PrefsSqliteStore.KeepsEveryValueWhenKilledRightAfterASet', NO_PROCESSES],
  ['FrameworkPost.SendsBodyAndHeadersAsGivenAndPassesTheAnswerOnWithoutCompleting', NO_SERVER],
  ['FrameworkPost.FailuresReachTheSubscribersAsOneErrorAndNothingElse', NO_SERVER],
  ['FrameworkPost.AnOperationGoneBeforeItsAnswerStillReachesItsSubscribers', NO_SERVER],
  ['ServicesAnalytics.*', NO_SERVER],
  ['HttpFailures.*', NO_SERVER],
];

if (import.meta.url === `file://${process.argv[1]}`) {
  const [suite, ...flags] = process.argv.slice(2);
  if (!suite) {
    console.error('usage: run-wasm-suite.mjs SUITE.js [gtest flags...]');
    process.exit(2);
  }
  const filter = flags.find((f) => f.startsWith('--gtest_filter=')) ??
    `--gtest_filter=-${LEFT_OUT.map(([pattern]) => pattern).join(':')}`;
  console.log(`wasm suite: ${LEFT_OUT.length} test patterns left out under node:`);
  for (const [pattern, reason] of LEFT_OUT) console.log(`  ${pattern}: ${reason}`);
  // Node's own fetch would take the suite's wasm file for a URL; its file reader is what it needs.
  const run = spawnSync(process.execPath,
    ['--no-experimental-fetch', '--no-experimental-wasm-return-call', '--stack-size=4000', resolve(suite), filter,
     ...flags.filter((f) => !f.startsWith('--gtest_filter='))],
    { stdio: 'inherit' });
  process.exit(run.status ?? 1);
}
