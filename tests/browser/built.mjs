// What the tests need of the build and the repository.
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from '../../tools/web/site.mjs';

const SKIPPED = 77;

/** The game's module with the functions of probe/probe.cpp added. */
export const PROBE = path.join(ROOT, 'build/wasm/kibbo-probe.wasm');
if (!fs.existsSync(PROBE)) {
  console.log('The browser build is missing: run scripts/setup --web and scripts/build wasm');
  process.exit(SKIPPED);
}

/** The script that wins an entry of part 4, such as "02_net". */
export function walkthroughOf(title, layout) {
  const files = [`${title}.${layout}.txt`, `${title}.txt`].map((name) =>
    path.join(ROOT, 'tests/walkthroughs/part4', name),
  );
  return fs.readFileSync(files.find(fs.existsSync), 'utf8');
}
