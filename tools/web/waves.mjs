// Decides which packs of clips a part's site holds, and when the page fetches each, by the folder of the clip file that
// it was made from.
import fs from 'node:fs';
import path from 'node:path';
import { decodeIndex } from '../assets/art/pack.mjs';
import { listFiles } from '../assets/cache.mjs';
import { FOLDERS, worldOf } from '../assets/levels.mjs';

/** The loading screen needs the first, and everything else outside the levels and the map the second. */
const EARLY_WAVES = { start: /^[^/]+\/art\/interface\//, menu: /^(common\/art|[^/]+\/art\/screens)\// };
const LOADING_SCREEN = /^screen1Loading\d$/;
/** Only a developer's site holds the workshop and the level editor, and never before the menu. */
export const FOR_DEVELOPERS = /^(workshop|common\/art\/level)\//;
/** Worlds whose props and characters another part's levels use too: Umbrel's are Brinna's. */
export const KIN_WORLDS = { 2: ['brinna'] };

/** Whether a file below assets/ belongs to the site of a part. */
export function isOfPart(file, { part = 4, develop = false } = {}) {
  if (FOR_DEVELOPERS.test(file)) return develop;
  return ['common', worldOf(part)].includes(file.split('/')[0]);
}

/** The classes of the built index, each with `source`: the clip file below assets/ that its pack was made from. */
export function classesOf(root) {
  const assets = path.join(root, 'assets');
  const sources = listFiles(assets, /\/art\/.*\.xml$/);
  const sourceOf = new Map(sources.map((file) => [path.basename(file, '.xml'), path.relative(assets, file)]));
  const classes = decodeIndex(fs.readFileSync(path.join(root, 'build/assets/clips/index')));
  return classes.map((each) => ({ ...each, source: sourceOf.get(each.pack) }));
}

/**
 * The clips of the shared folders that a part plays though they are the workshop's or the level editor's, or a kin
 * world's, and what they use: those that the game's shared code makes by name, and the level elements ("el_" and the
 * tag) that the part's levels hold.
 */
function sharedClips(root, all, site) {
  const code = listFiles(path.join(root, 'src'), /\.(cpp|h)$/)
    .filter((file) => !/\/game\/(worlds|level\/editor)\//.test(file))
    .map((file) => fs.readFileSync(file, 'utf8'))
    .join('\n');
  const levels = FOLDERS.filter(({ folder }) => isOfPart(folder, site)).flatMap(({ folder }) =>
    listFiles(path.join(root, 'assets', folder), /\.xml$/).map((file) => fs.readFileSync(file, 'utf8')),
  );
  const tags = new Set(levels.flatMap((text) => [...text.matchAll(/<([A-Za-z_]\w*)/g)].map((tag) => `el_${tag[1]}`)));
  const byName = new Map(all.map((each) => [each.name, each]));
  // Another part's world keeps what only that part's levels show.
  const folders = ['common', 'workshop', ...(KIN_WORLDS[site.part ?? 4] ?? [])];
  const isShared = ({ name, source }) =>
    folders.includes(source.split('/')[0]) && (tags.has(name) || code.includes(`"${name}"`));
  const shared = new Set(all.filter(isShared).map(({ name }) => name));
  // Not the frames that worlds add to a shared clip ("host@frame.layer"): each site has its own world's.
  for (const name of shared) for (const used of byName.get(name).clips) if (!used.includes('@') && byName.has(used)) shared.add(used);
  return shared;
}

/**
 * A map from each pack of a part's site to "start", "menu" or "levels". Of the frames that levels add to a clip, the
 * site has its own world's only, and a developer's the workshop's. Throws when a clip of the site uses another one that it lacks.
 */
export function wavesOfPacks(root, site = {}) {
  const all = classesOf(root);
  const forDevelopers = new Set(all.filter(({ source }) => FOR_DEVELOPERS.test(source)).map(({ name }) => name));
  const shared = sharedClips(root, all, site);
  const classes = all.filter(({ name, source }) => isOfPart(source, site) || shared.has(name));
  const byName = new Map(classes.map((each) => [each.name, each]));
  // A kin world's clip that one of the site's own uses comes along with it.
  const kin = new Set(KIN_WORLDS[site.part ?? 4] ?? []);
  const kinClips = new Map(all.filter(({ source }) => source && kin.has(source.split('/')[0])).map((each) => [each.name, each]));

  // What a clip holds to which levels add frames (as pieces "host@frame.layer") shows only in a level or on the map.
  const hosts = new Set(classes.flatMap(({ name }) => name.match(/^[^@]+(?=@)/) ?? []));
  const waves = new Map();
  const reached = new Set();
  const need = (name, wave, user) => {
    if (reached.has(name)) return;
    if (!byName.has(name) && !name.includes('@') && kinClips.has(name)) byName.set(name, kinClips.get(name));
    const clip = byName.get(name);
    if (!clip && (name.includes('@') || forDevelopers.has(name))) return;
    if (!clip) throw new Error(`${user} uses ${name}, which is not in the site of part ${site.part ?? 4}`);
    reached.add(name);
    const { pack, aliasOf, clips } = clip;
    if (!aliasOf && !waves.has(pack)) waves.set(pack, wave);
    if (!hosts.has(name)) for (const used of clips) need(used, wave, name);
  };
  for (const { name } of classes) if (LOADING_SCREEN.test(name)) need(name, 'start');
  for (const [wave, folders] of Object.entries(EARLY_WAVES)) {
    for (const { name, source } of classes) if (folders.test(source) && !FOR_DEVELOPERS.test(source)) need(name, wave);
  }
  for (const { name, pack, aliasOf } of classes) {
    if (!aliasOf && !waves.has(pack)) waves.set(pack, 'levels');
    for (const used of byName.get(name).clips) need(used, 'levels', name);
  }
  return waves;
}
