// Joins the clip files to one library: its classes, and the packs that hold them.
import { throwAll } from '../errors.mjs';
import { ClipCompiler, detach } from './clips.mjs';
import { expandDeclaration } from './templates.mjs';
import { collecting, fail, parseXml, required } from './xml.mjs';

const KINDS = { clip: 'clip', button: 'clip', alias: 'clip', rig: 'rig', motion: 'motion' };

function declare(map, node) {
  const name = required(node, 'name');
  const other = map.get(name);
  if (other) fail(node, `"${name}" is already defined at ${other.file}:${other.line}`);
  map.set(name, node);
}

/** The clips, rigs and motions by name, and the frames that files add to clips. Each knows its `pack`. */
function readDeclarations(sources, faults) {
  const written = [...sources].flatMap(([name, { file, text }]) => {
    const root = collecting(faults, () => parseXml(text, file));
    if (root && root.tag !== 'clips') collecting(faults, () => fail(root, 'the root element must be <clips>'));
    return (root?.children ?? []).map((node) => ({ ...node, home: root.attrs.svg ?? name, pack: name }));
  });
  const templates = new Map();
  for (const node of written) if (node.tag === 'template') collecting(faults, () => declare(templates, node));

  const found = { clip: new Map(), rig: new Map(), motion: new Map(), guests: [] };
  const note = (node) => {
    if (node.tag in KINDS) declare(found[KINDS[node.tag]], node);
    else if ((node.tag === 'frame' || node.tag === 'state') && required(node, 'of')) found.guests.push(node);
    else fail(node, `<${node.tag}> does not belong at the top of a file`);
  };
  for (const source of written.filter((node) => node.tag !== 'template'))
    for (const node of collecting(faults, () => expandDeclaration(source, source.home, templates)) ?? [])
      collecting(faults, () => note({ ...node, pack: source.pack }));
  return found;
}

function checkForCycles(classes, declarations) {
  const byName = new Map(classes.map((each) => [each.name, each]));
  const sound = new Set();
  const visit = (name, users) => {
    if (users.includes(name))
      fail(declarations.get(users.findLast((user) => declarations.has(user))), `"${name}" holds itself`);
    if (!sound.has(name)) for (const used of byName.get(name).clips) visit(used, [...users, name]);
    sound.add(name);
  };
  for (const name of declarations.keys()) visit(name, []);
}

/**
 * The classes `{name, pack, aliasOf, clip, clips, sounds, drawings}` of the clip files, which `sources` maps from
 * their base names to `{file, text}`. The pieces of an added frame are classes named "host@frame.layer".
 */
export function compileLibrary(sources, drawings) {
  const faults = [];
  const library = { ...readDeclarations(sources, faults), drawing: drawings };
  throwAll(faults);
  const classes = [];
  const add = (name, { pack }, { clips, sounds, drawings: used }, clip, aliasOf = '') =>
    classes.push({ name, pack, aliasOf, clip, clips, sounds, drawings: used });

  const compileGuest = (node) => {
    if (library.clip.get(node.attrs.of)?.tag !== 'clip') fail(node, `there is no clip "${node.attrs.of}"`);
    const compiler = new ClipCompiler(library);
    const prefix = `${node.attrs.of}@${node.attrs.at ?? required(node, 'label')}`;
    const { layers, exported } = detach(compiler.frameLayers(node), prefix);
    for (const [name, clip] of exported) add(name, node, compiler, clip);
    return { node, layers };
  };
  const guests = library.guests.flatMap((node) => collecting(faults, () => compileGuest(node)) ?? []);

  const compileClass = (name, node) => {
    const compiler = new ClipCompiler(library);
    if (node.tag === 'alias') return add(name, node, compiler, null, compiler.reference(node, required(node, 'clip')));
    const own = guests.filter((guest) => guest.node.attrs.of === name);
    for (const { content } of own.flatMap((guest) => guest.layers))
      if (content.symbol) compiler.clips.add(content.symbol);
    return add(name, node, compiler, compiler.compile(node, own));
  };
  for (const [name, node] of library.clip) collecting(faults, () => compileClass(name, node));
  throwAll(faults);
  checkForCycles(classes, library.clip);
  return classes;
}
