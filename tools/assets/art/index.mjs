// Builds the drawings and clips of assets/*/art into clips/: a pack for each clip file, and an index.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { hash, hashFolder, listFiles, readIfPresent, removeOthers, writeIfChanged } from '../cache.mjs';
import { AssetError } from '../errors.mjs';

/** The files with one extension, as a map from base name to `{file, text}`. */
function readSources(root, extension) {
  const sources = new Map();
  for (const absolute of listFiles(path.join(root, 'assets'))) {
    const file = path.relative(root, absolute);
    if (!/^assets\/[^/]+\/art\//.test(file) || path.extname(file) !== extension) continue;
    const name = path.basename(file, extension);
    if (sources.has(name)) throw new AssetError(file, 1, `${sources.get(name).file} has the same base name`);
    sources.set(name, { file, text: fs.readFileSync(absolute, 'utf8') });
  }
  return sources;
}

export async function buildArt({ root, out, cacheDir }) {
  const sources = { svg: readSources(root, '.svg'), xml: readSources(root, '.xml') };
  const toolHash = hashFolder(fileURLToPath(new URL('.', import.meta.url)));
  const texts = [...sources.svg.values(), ...sources.xml.values()].flatMap(({ file, text }) => [file, text]);
  const dir = path.join(out, 'clips');
  const stampFile = path.join(dir, '.stamp');
  const stamp = () => hash(toolHash, ...texts, ...listFiles(dir).filter((file) => file !== stampFile));
  if (readIfPresent(stampFile)?.toString() === stamp()) return;

  const { compileArt } = await import('./compile.mjs');
  const files = await compileArt(sources, cacheDir, toolHash);
  removeOthers(
    dir,
    [...files.keys()].map((name) => path.join(dir, name)),
  );
  for (const [name, bytes] of files) writeIfChanged(path.join(dir, name), bytes);
  writeIfChanged(stampFile, stamp());
}
