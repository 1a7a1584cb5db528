// Poses a rig: lays motions and overrides over its parts, which gives ordinary layers.
import { fail, flag, number, required, words } from './xml.mjs';

/** The motions that `node` names in `attribute`, each after those it is based on. */
function motionsOf(node, attribute, library, users = []) {
  return words(node.attrs[attribute]).flatMap((name) => {
    const motion = library.motion.get(name) ?? fail(node, `there is no motion "${name}"`);
    if (users.includes(motion)) fail(node, `the motion "${name}" is based on itself`);
    return [...motionsOf(motion, 'base', library, [...users, motion]), motion];
  });
}

/** `{frames, loop}` as the motions of `node` have them: a motion that plays once decides, or else the longest. */
export function motionTiming(node, library) {
  const timed = motionsOf(node, 'motion', library).filter((motion) => motion.attrs.frames);
  const once = timed.findLast((motion) => !flag(motion, 'loop', true));
  if (once) return { frames: number(once, 'frames'), loop: false };
  return { frames: Math.max(0, ...timed.map((motion) => number(motion, 'frames'))), loop: true };
}

const idsIn = (node) => [...words(node.attrs.id), ...node.children.flatMap(idsIn)];

/** A part keeps its own attributes as its rest; `changes` says which element last spoke of each attribute. */
function posed(part, changes) {
  const own = changes.filter(({ node }) => node.tag === part.attrs.id);
  const props = own.flatMap(({ node }) => node.children);
  const behind = (prop) => flag(prop, 'behind');
  return {
    ...part,
    changes: Object.fromEntries(own.flatMap((change) => Object.keys(change.node.attrs).map((name) => [name, change]))),
    children: [
      ...props.filter(behind),
      ...part.children.map((child) => posed(child, changes)),
      ...props.filter((prop) => !behind(prop)),
    ],
  };
}

/** The children of an element with rig="…": the rig's parts, then those of its own children that are no overrides. */
export function poseRig(node, library, isLayer) {
  const name = required(node, 'rig');
  const rig = library.rig.get(name) ?? fail(node, `there is no rig "${name}"`);
  const ids = idsIn(rig);
  const taken = ids.find((id) => isLayer({ tag: id }));
  if (taken) fail(rig, `"${taken}" is an element's name and cannot be a part's id`);
  const overrides = node.children.filter((child) => !isLayer(child));
  for (const override of overrides)
    if (!ids.includes(override.tag))
      fail(override, `the rig "${name}" has no part "${override.tag}"; it has ${ids.join(', ')}`);

  const motions = motionsOf(node, 'motion', library);
  const changes = motions.flatMap((motion) => {
    const period = motion.attrs.frames && flag(motion, 'loop', true) ? number(motion, 'frames') : undefined;
    return motion.children.map((child) => ({ node: child, period, shared: true }));
  });
  changes.push(...overrides.map((child) => ({ node: child })));
  const extras = [...motions.flatMap((motion) => motion.children), ...node.children].filter(isLayer);
  const behind = (extra) => flag(extra, 'behind');
  return [
    ...extras.filter(behind),
    ...rig.children.map((part) => posed(part, changes)),
    ...extras.filter((extra) => !behind(extra)),
  ];
}
