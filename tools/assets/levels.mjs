// Joins the level files into the one level document, levels.xml.
//
// assets/<world>/levels/NN_title.xml holds entry NN of its world as a <world> element. A <levels> element holds
// several entries, numbered from NN on. Comments are left out of the document. The entries of a file named
// NN_planned.xml are still to be made: they hold no records, and the document marks them planned="1", so that a
// part whose world is being built can be checked without them, and a forgotten empty entry is still a fault.
import fs from 'node:fs';
import path from 'node:path';
import { SaxesParser } from 'saxes';
import { listFiles, writeIfChanged } from './cache.mjs';
import { AssetError, throwAll } from './errors.mjs';

const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
const slice = (part, folder, offset, count) => ({ part, folder, offset, numbers: range(1, count) });

/** The entry numbered n in a folder is entry offset + n of the document; each world but the workshop is a part. */
export const FOLDERS = [
  slice(1, 'brinna/levels', 0, 20),
  slice(2, 'umbrel/levels', 20, 23),
  slice(3, 'camvel/levels', 43, 22),
  slice(3, 'camvel/levels/phone', 65, 22),
  slice(4, 'osmir/levels', 88, 19),
  slice(5, 'lirrow/levels', 107, 18),
  { folder: 'workshop/levels', offset: 0, numbers: [88, ...range(126, 145)] },
];

/** The folder in assets/ of the world that a part plays. */
export function worldOf(part) {
  return FOLDERS.find((folder) => folder.part === part)?.folder.split('/')[0];
}

const WORLD_ATTRIBUTES = new Set(
  `backFrame title sound_fon music comix m_y prev_stage border hideInMenu stepType showEffect newPart gravity
   stage_mouse_up`.split(/\s+/),
);

const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', '\n': '&#10;' };

function startTag({ name, attributes }) {
  const escaped = (value) => value.replace(/[&<>"\n]/g, (character) => ESCAPES[character]);
  return `<${name}${Object.entries(attributes).map(([key, value]) => ` ${key}="${escaped(value)}"`).join('')}`;
}

/** What is wrong with the attributes of a <world>, if anything. */
function worldFault(attributes) {
  const names = Object.keys(attributes);
  if (names[0] !== 'backFrame' || names[1] !== 'title') return 'a <world> begins with backFrame and title';
  if (!/^[1-9]\d*$/.test(attributes.backFrame)) return 'backFrame must be a whole number above 0';
  const unknown = names.find((name) => !WORLD_ATTRIBUTES.has(name));
  return unknown && `a <world> has no attribute ${unknown}`;
}

/** A minigame is a single element that makes its whole entry, placed by nothing but its position. */
const isMinigame = (tag) => /^(m_)?minigame/.test(tag);

/** What is wrong with the records of a <world>, if anything. */
function recordsFault(records) {
  if (!records.some(({ name }) => isMinigame(name))) return undefined;
  const [record, ...others] = records;
  if (others.length) return 'a minigame is the only record of its <world>';
  const names = Object.keys(record.attributes).sort().join(' ');
  return names !== 'x y' && 'a minigame has x and y and nothing else';
}

/** The entries of one file, each as the lines it takes in the document. */
function parseEntries(file, text, isPlanned = false) {
  const parser = new SaxesParser();
  const fail = (reason) => {
    throw new AssetError(file, parser.line, reason);
  };
  const entries = [];
  const open = [];
  let records = [];
  let worldLine = 0;
  parser.on('error', ({ message }) => fail(message.replace(/^\d+:\d+: /, '')));
  for (const kind of ['text', 'cdata']) parser.on(kind, (text) => text.trim() && fail('text outside a comment'));
  parser.on('closetag', () => {
    if (open.pop() !== 'world') return;
    const fault = isPlanned && records.length ? 'a planned entry has no records' : recordsFault(records);
    if (fault) throw new AssetError(file, worldLine, fault);
    entries.at(-1).push('</world>');
  });
  parser.on('opentag', (tag) => {
    if (open.includes('world')) {
      if (open.at(-1) !== 'world') fail(`<${open.at(-1)}> cannot hold other elements`);
      if (tag.name === 'world') fail('a <world> inside a <world>');
      entries.at(-1).push(`${startTag(tag)}/>`);
      records.push(tag);
    } else if (tag.name === 'world') {
      const fault = worldFault(tag.attributes);
      if (fault) fail(fault);
      if (isPlanned) tag.attributes = { ...tag.attributes, planned: '1' };
      entries.push([`${startTag(tag)}>`]);
      records = [];
      worldLine = parser.line;
    } else if (tag.name !== 'levels' || open.length) {
      fail(`expected <world>, found <${tag.name}>`);
    }
    open.push(tag.name);
  });
  parser.write(text).close();
  return entries;
}

/** Puts the entries of one folder in their places in `document`; returns the faults found. */
function readFolder(root, { folder, offset, numbers }, document) {
  const dir = path.join(root, 'assets', folder);
  const faults = [];
  for (const file of listFiles(dir, /\.xml$/).filter((file) => path.dirname(file) === dir)) {
    const name = path.relative(root, file);
    try {
      const first = Number(/^(\d+)_/.exec(path.basename(file))?.[1]);
      if (!first) throw new AssetError(name, 1, 'a level file is named NN_title.xml');
      const isPlanned = /^\d+_planned\.xml$/.test(path.basename(file));
      parseEntries(name, fs.readFileSync(file, 'utf8'), isPlanned).forEach((lines, i) => {
        const number = first + i;
        if (!numbers.includes(number)) throw new AssetError(name, 1, `this world has no entry ${number}`);
        const other = document[offset + number - 1];
        if (other) throw new AssetError(name, 1, `entry ${number} is also in ${other.name}`);
        document[offset + number - 1] = { name, lines };
      });
    } catch (error) {
      faults.push(error);
    }
  }
  const missing = numbers.filter((number) => !document[offset + number - 1]);
  if (missing.length && !faults.length) {
    faults.push(new AssetError(path.relative(root, dir), 1, `no file for entry ${missing.join(', ')}`));
  }
  return faults;
}

export async function buildLevels({ root, out }) {
  const document = [];
  throwAll(FOLDERS.flatMap((folder) => readFolder(root, folder, document)));
  const lines = ['<levels>', ...document.flatMap((entry) => entry.lines), '</levels>', ''];
  writeIfChanged(path.join(out, 'levels.xml'), lines.join('\n'));
}
