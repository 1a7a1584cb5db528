// Puts the page, the game's module and the built assets together as a static site.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { checksum } from '../../src/platform/browser/page/downloads.js';
import { listFiles, removeOthers, writeIfChanged } from '../assets/cache.mjs';
import { wavesOfPacks } from './waves.mjs';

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

/** What the page downloads, as `{name, wave, bytes}`, in the order of fetching. */
function downloadsOf(module, settings) {
  const file = (wave, name, source = path.join(ASSETS, name)) => ({ name, wave, bytes: fs.readFileSync(source) });
  const sounds = listFiles(path.join(ASSETS, 'sounds'), /\.ogg$/);
  return [
    file('start', 'kibbo.wasm', module),
    ...(settings ? [file('start', 'settings.xml', settings)] : []),
    ...['clips/index', 'levels.xml', 'sounds/index.txt'].map((name) => file('start', name)),
    ...FONTS.map((font) => file('start', `fonts/${path.basename(font)}`, font)),
    ...[...wavesOfPacks(ROOT)].map(([pack, wave]) => file(wave, `clips/${pack}.pack`)),
    // The short ones first: they are many, and one that is late is missed altogether.
    ...sounds
      .map((sound) => file('sounds', path.relative(ASSETS, sound)))
      .sort((a, b) => a.bytes.length - b.bytes.length),
  ];
}

/** Makes `out` the site, and nothing else. `settings` names a publisher's settings file. */
export function buildSite(out, { module = path.join(ROOT, 'build/wasm/kibbo.wasm'), settings } = {}) {
  const downloads = downloadsOf(module, settings);
  const list = downloads.map(({ name, wave, bytes }) => ({
    path: name,
    size: bytes.length,
    version: checksum(bytes),
    wave,
  }));
  const site = new Map(downloads.map(({ name, bytes }) => [name, bytes]));

  // Every address but the page's own changes with the contents, so a cache cannot mix two builds.
  const scripts = listFiles(PAGE, /\.js$/);
  const folder = `scripts-${checksum(Buffer.concat(scripts.map((script) => fs.readFileSync(script))))}`;
  for (const script of scripts) site.set(`${folder}/${path.basename(script)}`, fs.readFileSync(script));
  const page = fs.readFileSync(path.join(PAGE, 'index.html'), 'utf8');
  site.set('index.html', page.replace('%SCRIPTS%', folder).replace('%FILES%', JSON.stringify(list)));
  for (const [name, file] of Object.entries(LICENCES)) site.set(`licences/${name}.txt`, fs.readFileSync(file));

  removeOthers(
    out,
    [...site.keys()].map((name) => path.join(out, name)),
  );
  for (const [name, bytes] of site) writeIfChanged(path.join(out, name), bytes);
}
