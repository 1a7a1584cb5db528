// walkthrough.mjs NN_title web|phone: plays a walkthrough of part 4 in the WebAssembly build, without a browser.
import fs from 'node:fs';
import path from 'node:path';
import { Module } from '../../src/platform/browser/page/module.js';
import { readIfPresent } from '../../tools/assets/cache.mjs';
import { ROOT } from '../../tools/web/site.mjs';
import { PROBE, walkthroughOf } from './built.mjs';

const [title, layout] = process.argv.slice(2);
const module = new Module();
const only = (functions) =>
  new Proxy(functions, {
    get: (_, name) =>
      functions[name] ??
      (() => {
        throw new Error(`there is no page to ask for ${name}`);
      }),
  });
const read = (name) => module.give(readIfPresent(path.join(ROOT, 'build/assets', module.text(name))));

await module.instantiate(fs.readFileSync(PROBE), {
  downloads: only({ read }),
  canvas: only({}),
  host: only({}),
  speaker: only({}),
});
const won = module.exports.wins(module.give(walkthroughOf(title, layout)), 4, parseInt(title, 10), layout === 'web');
process.exitCode = won ? 0 : 1;
