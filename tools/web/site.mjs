// Puts the page, the game's module and the built assets together as a static site.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { checksum } from '../../src/platform/browser/page/downloads.js';
import { decodeWholeIndex, encodeIndex } from '../assets/art/pack.mjs';
import { listFiles, removeOthers, writeIfChanged } from '../assets/cache.mjs';
import { FOLDERS } from '../assets/levels.mjs';
import { readSources } from '../assets/sound/index.mjs';
import { classesOf, isOfPart, wavesOfPacks } from './waves.mjs';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const PAGE = path.join(ROOT, 'src/platform/browser/page');
const ASSETS = path.join(ROOT, 'build/assets');

const FONTS = [
  '/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf',
  '/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf',
];
/** Of the fonts, and of what is compiled into the module. */
const LICENCES = {
  'comic-neue': '/usr/share/doc/fonts-comic-neue/copyright',
  comfortaa: '/usr/share/doc/fonts-comfortaa/copyright',
  box2d: path.join(ROOT, 'build/sources/box2d/LICENSE'),
  pugixml: path.join(ROOT, 'build/sources/pugixml/LICENSE.md'),
  emscripten: '/usr/share/doc/emscripten/copyright',
};

/** The index of clips, with those of the site's packs alone. */
function indexOf(packs) {
  const { classes } = decodeWholeIndex(fs.readFileSync(path.join(ASSETS, 'clips/index')));
  return encodeIndex(
    classes.filter(({ pack }) => packs.has(pack)),
    [],
  );
}

/** The level document, in which the entries of other worlds keep their places but lose their contents. */
function levelsOf(site) {
  const own = new Set(
    FOLDERS.filter(({ folder }) => isOfPart(folder, site)).flatMap(({ offset, numbers }) =>
      numbers.map((number) => offset + number),
    ),
  );
  let position = 0;
  const text = fs.readFileSync(path.join(ASSETS, 'levels.xml'), 'utf8');
  return text.replace(/(<world\b[^>]*?)(\/>|>[^]*?<\/world>)/g, (entry, start) =>
    own.has(++position) ? entry : `${start}>\n</world>`,
  );
}

/**
 * The sounds that each entry of the site names itself, by name: its ambience and its music, and the sounds of the clips
 * that it shows (its pictures and its elements, with the clips that they use). Entries count from 1 within the part.
 */
function entriesHearing(site) {
  const classes = classesOf(ROOT).filter(({ source }) => source && isOfPart(source, site));
  const byName = new Map(classes.map((each) => [each.name, each]));
  const folders = FOLDERS.filter(({ part, folder }) => part === site.part && isOfPart(folder, site));
  const text = fs.readFileSync(path.join(ASSETS, 'levels.xml'), 'utf8');
  const entries = [...text.matchAll(/<world\b[^>]*?(?:\/>|>[^]*?<\/world>)/g)].map(([element]) => element);
  const hearing = new Map();
  const hear = (name, entry) => hearing.set(name, [...(hearing.get(name) ?? []), entry]);
  for (const { offset, numbers } of folders)
    for (const number of numbers) {
      const element = entries[offset + number - 1];
      if (!element) continue;
      const attribute = (name) => element.match(new RegExp(`\\b${name}="([^"]*)"`))?.[1];
      const heard = new Set([attribute('sound_fon'), attribute('music')].filter(Boolean));
      const clips = [...element.matchAll(/<([A-Za-z_]\w*)/g)].slice(1).map(([, tag]) => `el_${tag}`);
      const frame = attribute('backFrame');
      if (frame) clips.push(...[...byName.keys()].filter((name) => name.includes(`@${frame}.`)));
      const seen = new Set();
      const visit = (name) => {
        const clip = byName.get(name);
        if (!clip || seen.has(name)) return;
        seen.add(name);
        for (const sound of clip.sounds) heard.add(sound.split(' ')[0]);
        for (const used of clip.clips) visit(used);
      };
      clips.forEach(visit);
      for (const name of heard) if (!hearing.get(name)?.includes(number)) hear(name, number);
    }
  return hearing;
}

/**
 * The sounds of the site, by name: those of its worlds. First come those that clips of the loading screen and the menu
 * name, and then the others, the short ones first, since they are many, and one that is late is missed altogether; the
 * page moves those of the entry that the player comes to next up behind the menu's. `heardIn` gives for each sound
 * "menu" and the entries that name it. The index still gives the length of every sound, since the game's events follow
 * a sound's end: one that another world keeps, and that shared code plays, is silent here, but ends when it would have.
 */
function soundsOf(site, waves) {
  const names = new Set(
    readSources(ROOT).flatMap(({ name, file }) => (isOfPart(path.relative('assets', file), site) ? [name] : [])),
  );
  const early = new Set(
    classesOf(ROOT).flatMap(({ pack, sounds }) => (['start', 'menu'].includes(waves.get(pack)) ? sounds : [])),
  );
  const index = fs.readFileSync(path.join(ASSETS, 'sounds/index.txt'), 'utf8');
  const seconds = new Map(
    index
      .split('\n')
      .filter(Boolean)
      .map((line) => line.split(' ')),
  );
  const order = [...names].sort((a, b) => early.has(b) - early.has(a) || seconds.get(a) - seconds.get(b));
  const entries = entriesHearing(site);
  const heardIn = new Map(order.map((name) => [name, [...(early.has(name) ? ['menu'] : []), ...(entries.get(name) ?? [])]]));
  return { order, index, heardIn };
}

/** What the page downloads, as `{name, wave, bytes}`, in the order of fetching. */
function downloadsOf(module, settings, site) {
  const file = (wave, name, source = path.join(ASSETS, name), more = {}) => ({
    name,
    wave,
    bytes: fs.readFileSync(source),
    ...more,
  });
  const made = (wave, name, bytes) => ({ name, wave, bytes: Buffer.from(bytes) });
  const waves = wavesOfPacks(ROOT, site);
  const sounds = soundsOf(site, waves);
  return [
    file('start', 'kibbo.wasm', module),
    ...(settings ? [file('start', 'settings.xml', settings)] : []),
    made('start', 'clips/index', indexOf(new Set(waves.keys()))),
    made('start', 'levels.xml', levelsOf(site)),
    made('start', 'sounds/index.txt', sounds.index),
    ...FONTS.map((font) => file('start', `fonts/${path.basename(font)}`, font)),
    ...[...waves].map(([pack, wave]) => file(wave, `clips/${pack}.pack`)),
    ...sounds.order.map((name) => {
      const heardIn = sounds.heardIn.get(name);
      return file('sounds', `sounds/${name}.ogg`, undefined, heardIn.length ? { heardIn } : {});
    }),
  ];
}

/**
 * Makes `out` the site of a part, and nothing else: its world, and the art and sounds that all parts share. `settings`
 * names a publisher's settings file. A developer's site has the workshop and the level editor too. Gives the sizes of
 * what the page fetches, as `sizesOf` does.
 */
export function buildSite(out, { module = path.join(ROOT, 'build/wasm/kibbo.wasm'), settings, part = 4, develop = false } = {}) {
  const site = { part, develop };
  const downloads = downloadsOf(module, settings, site);
  const list = downloads.map(({ name, wave, bytes, heardIn }) => ({
    path: name,
    size: bytes.length,
    version: checksum(bytes),
    wave,
    ...(heardIn && { heardIn }),
  }));
  const files = new Map(downloads.map(({ name, bytes }) => [name, bytes]));

  // Every address but the page's own changes with the contents, so a cache cannot mix two builds.
  const scripts = listFiles(PAGE, /\.js$/);
  const folder = `scripts-${checksum(Buffer.concat(scripts.map((script) => fs.readFileSync(script))))}`;
  for (const script of scripts) files.set(`${folder}/${path.basename(script)}`, fs.readFileSync(script));
  const page = fs.readFileSync(path.join(PAGE, 'index.html'), 'utf8');
  const game = JSON.stringify({ part, develop });
  files.set('index.html', page.replace('%SCRIPTS%', folder).replace('%FILES%', JSON.stringify(list)).replace('%GAME%', game));
  for (const [name, file] of Object.entries(LICENCES)) files.set(`licences/${name}.txt`, fs.readFileSync(file));

  removeOthers(
    out,
    [...files.keys()].map((name) => path.join(out, name)),
  );
  for (const [name, bytes] of files) writeIfChanged(path.join(out, name), bytes);
  return sizesOf(files, list);
}

/**
 * The bytes that a page fetches compressed, as `{ beforeMenu, total }`: before the menu come the page, its scripts and
 * the files of the first two waves; the licences are only read by someone who asks.
 */
function sizesOf(files, list) {
  const early = new Set(list.filter(({ wave }) => ['start', 'menu'].includes(wave)).map(({ path: name }) => name));
  const sizes = { beforeMenu: 0, total: 0 };
  for (const [name, bytes] of files) {
    if (name.startsWith('licences/')) continue;
    const size = zlib.gzipSync(bytes).length;
    sizes.total += size;
    if (early.has(name) || !list.some(({ path: listed }) => listed === name)) sizes.beforeMenu += size;
  }
  return sizes;
}
