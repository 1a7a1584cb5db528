// What every layer has, whatever it shows: a name, tracks, a pivot, filters and flags.
import { parseTrack } from './tracks.mjs';
import { fail, flag, toColour, toNumber, words } from './xml.mjs';

export const PLACING = words(
  'id name x y scale sx sy rot skew alpha tint pivot on hidden decorative glow shadow behind',
);

/** The element that has the last word on an attribute: a motion's or an override's, or else the layer's own. */
export const speaker = (node, name) => node.changes?.[name]?.node ?? node;
export const timeOf = (node, name, frames) => ({ frames, period: node.changes?.[name]?.period });

const add = (a, b) => a + b;
const times = (a, b) => a * b;

/** Joins two tracks of which one is constant; of two that move, the later wins. */
function combined(earlier, later, operation) {
  if (!earlier.length || !later.length) return later.length ? later : earlier;
  if (earlier.length > 1 && later.length > 1) return later;
  const [moving, [constant]] = earlier.length > 1 ? [earlier, later] : [later, earlier];
  return moving.map((key) => ({ ...key, value: operation(key.value, constant.value) }));
}

/** A motion moves a part from its rest, so that one motion suits rigs of any build. */
function track(node, name, frames, operation) {
  const rest = name in node.attrs ? parseTrack(node, node.attrs[name], { frames }) : [];
  const mover = speaker(node, name);
  if (mover === node) return rest;
  const moved = parseTrack(mover, mover.attrs[name], timeOf(node, name, frames));
  return operation ? combined(rest, moved, operation) : moved;
}

/** For "#colour rest": the colour and the rest; nulls when the attribute is not there. */
function coloured(node, name) {
  const source = speaker(node, name);
  const [colour, ...rest] = words(source.attrs[name]);
  return { source, colour: colour ? toColour(source, colour) : null, rest };
}

function filters(node) {
  const read = (name, make) => {
    const { source, colour, rest } = coloured(node, name);
    return colour ? [{ colour, ...make(...rest.map((text) => toNumber(source, text))) }] : [];
  };
  return [
    ...read('glow', (blur = 6, strength = 2) => ({ blur, strength, distance: 0, angle: 45 })),
    ...read('shadow', (distance = 3, blur = 4, angle = 45) => ({ blur, strength: 1, distance, angle })),
  ];
}

function pivot(node) {
  const source = speaker(node, 'pivot');
  const point = words(source.attrs.pivot).map((text) => toNumber(source, text));
  if (point.length && point.length !== 2) fail(source, 'a pivot is two numbers');
  return point.length ? point : null;
}

/** A layer without its content and spans. */
export function placing(node, frames) {
  const scale = track(node, 'scale', frames, times);
  const tint = coloured(node, 'tint');
  return {
    name: speaker(node, 'name').attrs.name ?? '',
    tracks: [
      ...['x', 'y'].map((name) => track(node, name, frames, add)),
      ...['sx', 'sy'].map((name) => combined(scale, track(node, name, frames, times), times)),
      ...['rot', 'skew'].map((name) => track(node, name, frames, add)),
      track(node, 'alpha', frames),
      tint.colour ? parseTrack(tint.source, tint.rest.join(' ') || '1', timeOf(node, 'tint', frames)) : [],
    ],
    tint: tint.colour,
    pivot: pivot(node),
    filters: filters(node),
    hidden: flag(speaker(node, 'hidden'), 'hidden'),
    decorative: flag(speaker(node, 'decorative'), 'decorative'),
    startFrame: 1,
  };
}
