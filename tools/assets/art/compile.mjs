import { compileDrawings } from './drawings.mjs';
import { compileLibrary } from './library.mjs';
import { encodeIndex, encodePack } from './pack.mjs';

function unusedDrawings(drawings, classes) {
  const used = new Set(classes.flatMap((each) => [...each.drawings].flatMap((key) => drawings.get(key).uses)));
  return [...drawings.values()].filter(({ key }) => !used.has(key)).map(({ key, place }) => `${place}: ${key}`);
}

/** The files of the clip library, as a map from name to bytes. */
export async function compileArt({ svg, xml }, cacheDir, toolHash) {
  const drawings = await compileDrawings(svg, cacheDir, toolHash);
  const classes = compileLibrary(xml, drawings);
  const files = new Map();
  for (const name of xml.keys()) {
    const exported = classes.filter(({ pack, clip }) => pack === name && clip).map((each) => [each.name, each.clip]);
    if (exported.length) files.set(`${name}.pack`, encodePack(exported));
  }
  return files.set('index', encodeIndex(classes, unusedDrawings(drawings, classes)));
}
