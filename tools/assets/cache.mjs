// Files and the content-addressed cache. Every write is atomic, so several builds may share one cache.
import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

/** A digest of strings and buffers. */
export function hash(...parts) {
  const digest = createHash('sha1');
  for (const part of parts) digest.update(`${part.length}:`).update(part);
  return digest.digest('hex');
}

/** The files below `dir` whose paths match, sorted; none if there is no such folder. */
export function listFiles(dir, pattern = /./) {
  if (!fs.existsSync(dir)) return [];
  return fs
    .readdirSync(dir, { withFileTypes: true })
    .flatMap((entry) => {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) return listFiles(file, pattern);
      return pattern.test(file) ? [file] : [];
    })
    .sort();
}

/** A digest of the files below `dir`. Part of a cache key, so that a changed tool makes its products afresh. */
export function hashFolder(dir) {
  return hash(...listFiles(dir).map((file) => fs.readFileSync(file)));
}

/** The file's bytes, or null if it does not exist. */
export function readIfPresent(file) {
  try {
    return fs.readFileSync(file);
  } catch (error) {
    if (error.code === 'ENOENT') return null;
    throw error;
  }
}

export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}

export function writeIfChanged(file, data) {
  if (!readIfPresent(file)?.equals(Buffer.from(data))) writeAtomically(file, data);
}

/** The bytes stored under `key`; `make` (which may be async) gives them the first time. */
export async function cached(cacheDir, key, make) {
  const file = path.join(cacheDir, key);
  const stored = readIfPresent(file);
  if (stored) return stored;
  const made = Buffer.from(await make());
  writeAtomically(file, made);
  return made;
}

/** Deletes the files below `dir` that are not among `wanted`: the products of sources that are gone. */
export function removeOthers(dir, wanted) {
  const keep = new Set(wanted);
  for (const file of listFiles(dir)) if (!keep.has(file) && !file.endsWith('.tmp')) fs.rmSync(file, { force: true });
}
