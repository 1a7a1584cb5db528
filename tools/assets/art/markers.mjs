// The clips that game code reads instead of showing: body shapes, points and areas.
import { ellipse, numbersIn, polygon, rectangle } from './geometry.mjs';
import { encodeDrawing } from './pack.mjs';
import { placing } from './placing.mjs';
import { fail, number, required, toColour } from './xml.mjs';

const BODY_COLOUR = '#2e9bff59';

export function stillClip(layers, className = '') {
  return { className, frames: 1, layers, labels: [], stops: [], sounds: [] };
}

/** A layer that shows `content` on every frame. */
export function plainLayer(content, attrs = {}) {
  return { ...placing({ attrs }, 1), content, spans: [] };
}

const filled = (node, path, colour) =>
  plainLayer({ drawing: encodeDrawing([{ path, fill: { colour: toColour(node, node.attrs.fill ?? colour) } }]) });

function size(node, name) {
  return number(node, name) > 0 ? number(node, name) : fail(node, `${name} must be above 0`);
}

function centredShape(node) {
  if ('r' in node.attrs) return ellipse(0, 0, size(node, 'r'), size(node, 'r'));
  const [width, height] = [size(node, 'w'), size(node, 'h')];
  return rectangle(-width / 2, -height / 2, width, height);
}

function polygonClip(node) {
  const values = numbersIn(required(node, 'points'));
  if (values.length < 6 || values.length % 2) fail(node, 'a polygon needs three or more pairs of numbers');
  const points = Array.from({ length: values.length / 2 }, (_, i) => values.slice(2 * i, 2 * i + 2));
  const corner = ([x, y], i) => plainLayer({ clip: stillClip([]) }, { name: `p${i + 1}`, x: `${x}`, y: `${y}` });
  const outline = filled(node, polygon(points), BODY_COLOUR);
  return stillClip([...points.map(corner), outline], node.attrs.class ?? 'physPolygon');
}

const shapeClip = (className, colour) => (node) =>
  stillClip([filled(node, centredShape(node), colour)], node.attrs.class ?? className);

/** Opaque, since a mask lets through only as much as it covers. */
export const maskShape = (node) => filled(node, centredShape(node), '#000').content;

export const MARKERS = {
  box: shapeClip('physRect', BODY_COLOUR),
  circle: shapeClip('physCircle', BODY_COLOUR),
  area: shapeClip('', '#0000'),
  polygon: polygonClip,
  point: (node) => stillClip([], node.attrs.class),
};
