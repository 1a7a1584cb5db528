// Decides when the page fetches each pack of clips, by the folder of the clip file that it was made from.
import fs from 'node:fs';
import path from 'node:path';
import { decodeIndex } from '../assets/art/pack.mjs';
import { listFiles } from '../assets/cache.mjs';

/** The loading screen needs the first, and everything else outside the levels and the map the second. */
const EARLY_WAVES = { start: /^[^/]+\/art\/interface\//, menu: /^(common\/art|[^/]+\/art\/screens)\// };
const LOADING_SCREEN = /^screen1Loading\d$/;

/** A map from each pack's name to "start", "menu" or "levels". */
export function wavesOfPacks(root) {
  const classes = decodeIndex(fs.readFileSync(path.join(root, 'build/assets/clips/index')));
  const byName = new Map(classes.map((each) => [each.name, each]));
  const assets = path.join(root, 'assets');
  const sources = listFiles(assets, /\/art\/.*\.xml$/);
  const sourceOf = new Map(sources.map((file) => [path.basename(file, '.xml'), path.relative(assets, file)]));

  // What a clip holds to which levels add frames (as pieces "host@frame.layer") shows only in a level or on the map.
  const hosts = new Set(classes.flatMap(({ name }) => name.match(/^[^@]+(?=@)/) ?? []));
  const waves = new Map();
  const reached = new Set();
  const need = (name, wave) => {
    if (reached.has(name)) return;
    reached.add(name);
    const { pack, aliasOf, clips } = byName.get(name);
    if (!aliasOf && !waves.has(pack)) waves.set(pack, wave);
    if (!hosts.has(name)) for (const used of clips) need(used, wave);
  };
  for (const { name } of classes) if (LOADING_SCREEN.test(name)) need(name, 'start');
  for (const [wave, folders] of Object.entries(EARLY_WAVES)) {
    for (const { name, pack } of classes) if (folders.test(sourceOf.get(pack))) need(name, wave);
  }
  for (const { pack, aliasOf } of classes) if (!aliasOf && !waves.has(pack)) waves.set(pack, 'levels');
  return waves;
}
