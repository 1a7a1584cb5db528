// The sound half of the asset build: recipes and tunes in, sounds/<clip>.ogg and sounds/index.txt out.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { cached, hash, hashFolder, listFiles, removeOthers, writeIfChanged } from '../cache.mjs';
import { AssetError, throwAll } from '../errors.mjs';
import { progress } from '../progress.mjs';
import { WorkerPool } from './pool.mjs';
import { secondsOfOgg } from './programs.mjs';
import { parseRecipes } from './recipes.mjs';

/** Every sound below assets/: `{ name, file, line }` and its `recipe` or `abc`. Tunes are slowest, and come first. */
export function readSources(root) {
  const read = (pattern) =>
    listFiles(path.join(root, 'assets'), pattern).map((file) => [fs.readFileSync(file, 'utf8'), path.relative(root, file)]);
  return [
    ...read(/\/music\/[^/]+\.abc$/).map(([abc, file]) => ({ name: path.basename(file, '.abc'), file, line: 1, abc })),
    ...read(/\/sounds\/[^/]+\.sounds$/).flatMap(([text, file]) => parseRecipes(text, file)),
  ];
}

function refuseNamesakes(sources) {
  const seen = new Map();
  for (const source of sources) {
    const first = seen.get(source.name);
    if (first) throw new AssetError(source.file, source.line, `${source.name} is already at ${first.file}:${first.line}`);
    seen.set(source.name, source);
  }
}

/** What a source plays, whatever it is called: a tune's notes without its title, or a recipe without its name. */
function contentOf({ recipe, abc }) {
  return abc ? abc.replace(/^T:.*\n?/gm, '') : JSON.stringify({ ...recipe, name: '' });
}

/** Each name is a sound of its own: two that would play the same are one sound under two names. */
function refuseCopies(sources) {
  const seen = new Map();
  for (const source of sources) {
    const content = contentOf(source);
    const first = seen.get(content);
    if (first) {
      const { name, file, line } = first;
      throw new AssetError(source.file, source.line, `${source.name} plays the same as ${name} at ${file}:${line}`);
    }
    seen.set(content, source);
  }
}

export async function buildSounds({ root, out, cacheDir }) {
  const sources = readSources(root);
  refuseNamesakes(sources);
  refuseCopies(sources);

  const tool = hashFolder(fileURLToPath(new URL('.', import.meta.url)));
  const keyOf = ({ recipe, abc }) => `${hash(tool, abc ?? JSON.stringify(recipe))}.ogg`;
  const unmade = sources.filter((source) => !fs.existsSync(path.join(cacheDir, keyOf(source))));
  const shown = progress('sounds', unmade.length);
  const pool = new WorkerPool(new URL('worker.mjs', import.meta.url));
  const build = async (source) => {
    const { name, file, line, recipe, abc } = source;
    const ogg = await cached(cacheDir, keyOf(source), async () => {
      const answer = await pool.ask({ recipe, abc });
      shown.step();
      if (answer.fault) throw new AssetError(file, answer.line ?? line, `${name}: ${answer.fault}`);
      return answer.ogg;
    });
    return { name, ogg, file: path.join(out, 'sounds', `${name}.ogg`) };
  };
  const results = await Promise.allSettled(sources.map(build));
  await pool.close();
  shown.done();
  throwAll(results.flatMap(({ reason }) => reason ?? []));

  const sounds = results.map(({ value }) => value);
  const index = path.join(out, 'sounds', 'index.txt');
  for (const { file, ogg } of sounds) writeIfChanged(file, ogg);
  writeIfChanged(index, sounds.map(({ name, ogg }) => `${name} ${secondsOfOgg(ogg).toFixed(3)}\n`).sort().join(''));
  removeOthers(path.dirname(index), [index, ...sounds.map(({ file }) => file)]);
}
