// Compiles every drawing of every SVG file. A file is compiled again only when it, or a file it refers to, changes.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { hash, readIfPresent, writeAtomically } from '../cache.mjs';
import { AssetError, throwAll } from '../errors.mjs';
import { progress } from '../progress.mjs';
import { encodeDrawing } from './pack.mjs';
import { SvgFiles, isDrawing } from './svg.mjs';
import { collecting } from './xml.mjs';

/** Fewer files than this are not worth the start of a thread. */
const FILES_PER_THREAD = 6;

/** Writes each job's drawings to its cache file, and returns the faults as plain data. */
function compileFiles({ sources, jobs }, onFile = () => {}) {
  const files = new SvgFiles(sources);
  const faults = [];
  for (const { name, cacheFile } of jobs) {
    const known = faults.length;
    const drawings = [];
    for (const [id, node] of collecting(faults, () => files.elements(name)) ?? []) {
      const drawing = isDrawing(node) && collecting(faults, () => files.flatten(node));
      if (!drawing) continue;
      const bytes = encodeDrawing(drawing.figures).toString('base64');
      drawings.push({ key: `${name}#${id}`, place: `${node.file}:${node.line}`, uses: [...drawing.uses], bytes });
    }
    if (faults.length === known) writeAtomically(cacheFile, JSON.stringify(drawings));
    onFile();
  }
  return faults.map(({ file, line, reason }) => [file, line, reason]);
}

/** As many threads as the rest of the build may use, and no more than there are. */
function threadsToUse(jobs) {
  const cpus = os.cpus().length || 1;
  const allowed = Math.min(cpus, Number(process.env.CMAKE_BUILD_PARALLEL_LEVEL) || cpus);
  return Math.min(allowed, Math.floor(jobs.length / FILES_PER_THREAD));
}

async function compileInThreads(sources, jobs) {
  const shown = progress('SVG files', jobs.length);
  const count = threadsToUse(jobs);
  const run = (_, thread) =>
    new Promise((resolve, reject) => {
      const share = { sources, jobs: jobs.filter((job, i) => i % count === thread) };
      new Worker(new URL(import.meta.url), { workerData: share })
        .on('message', (message) => (message.faults ? resolve(message.faults) : shown.step()))
        .on('error', reject);
    });
  try {
    if (count < 2) return [compileFiles({ sources, jobs }, shown.step)];
    return await Promise.all(Array.from({ length: count }, run));
  } finally {
    shown.done();
  }
}

function withReferences(sources, name) {
  const names = new Set([name]);
  for (const each of names)
    for (const [, other] of sources.get(each).text.matchAll(/([\w-]+)\.svg#/g))
      if (sources.has(other)) names.add(other);
  return [...names].flatMap((each) => [sources.get(each).file, sources.get(each).text]);
}

/** A map from "file#id" to `{place, uses, bytes}`. `sources` maps a base name to `{file, text}`. */
export async function compileDrawings(sources, cacheDir, toolHash) {
  const jobs = [...sources.keys()].map((name) => ({
    name,
    cacheFile: path.join(cacheDir, `svg-${hash(toolHash, ...withReferences(sources, name))}`),
  }));
  const faults = await compileInThreads(
    sources,
    jobs.filter(({ cacheFile }) => !fs.existsSync(cacheFile)),
  );
  throwAll(faults.flat().map((fault) => new AssetError(...fault)));
  const drawings = jobs.flatMap(({ cacheFile }) => JSON.parse(readIfPresent(cacheFile)));
  return new Map(drawings.map((drawing) => [drawing.key, { ...drawing, bytes: Buffer.from(drawing.bytes, 'base64') }]));
}

if (!isMainThread) {
  const faults = compileFiles(workerData, () => parentPort.postMessage({}));
  parentPort.postMessage({ faults });
}
