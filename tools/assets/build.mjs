// Builds assets/ into build/assets. Products are cached by content in $KIBBO_ASSET_CACHE, or else in build/cache.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe } from './errors.mjs';

const STEPS = [
  ['./sound/index.mjs', 'buildSounds'],
  ['./levels.mjs', 'buildLevels'],
  ['./art/index.mjs', 'buildArt'],
].filter(([module]) => fs.existsSync(new URL(module, import.meta.url)));

const root = fileURLToPath(new URL('../..', import.meta.url));
const out = path.join(root, 'build/assets');
const cacheDir = process.env.KIBBO_ASSET_CACHE || path.join(root, 'build/cache');
for (const dir of [out, cacheDir]) fs.mkdirSync(dir, { recursive: true });

const results = await Promise.allSettled(
  STEPS.map(async ([module, step]) => (await import(module))[step]({ root, out, cacheDir })),
);
const faults = results.filter(({ status }) => status === 'rejected').flatMap(({ reason }) => describe(reason));
for (const fault of faults) console.error(`error: ${fault}`);
process.exitCode = faults.length ? 1 : 0;
