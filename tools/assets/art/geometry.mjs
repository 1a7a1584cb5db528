// Matrices are [a, b, c, d, tx, ty]. A path is a list of [verb, ...coordinates] with the verbs M, L, C and Z.
import { fail } from './xml.mjs';

export const IDENTITY = [1, 0, 0, 1, 0, 0];
export const translation = (x, y) => [1, 0, 0, 1, x, y];
export const apply = ([a, b, c, d, tx, ty], x, y) => [a * x + c * y + tx, b * x + d * y + ty];
const radians = (degrees) => (degrees * Math.PI) / 180;

/** The transform that applies the last argument first. */
export function multiply(...matrices) {
  return matrices.reduce((m, [a, b, c, d, tx, ty]) => [
    m[0] * a + m[2] * b,
    m[1] * a + m[3] * b,
    m[0] * c + m[2] * d,
    m[1] * c + m[3] * d,
    ...apply(m, tx, ty),
  ]);
}

function rotation(degrees) {
  const [sin, cos] = [Math.sin(radians(degrees)), Math.cos(radians(degrees))];
  return [cos, sin, -sin, cos, 0, 0];
}

const TRANSFORMS = {
  matrix: (a, b, c, d, tx, ty) => [a, b, c, d, tx, ty],
  translate: (x, y = 0) => translation(x, y),
  scale: (x, y = x) => [x, 0, 0, y, 0, 0],
  rotate: (angle, x = 0, y = 0) => multiply(translation(x, y), rotation(angle), translation(-x, -y)),
  skewX: (angle) => [1, 0, Math.tan(radians(angle)), 1, 0, 0],
  skewY: (angle) => [1, Math.tan(radians(angle)), 0, 1, 0, 0],
};

const NUMBER = /[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?/gi;
export const numbersIn = (text) => (text.match(NUMBER) ?? []).map(Number);

export function parseTransform(node, text = '') {
  let matrix = IDENTITY;
  const rest = text.replace(/(\w+)\s*\(([^)]*)\)/g, (whole, name, values) => {
    if (!TRANSFORMS[name]) return whole;
    matrix = multiply(matrix, TRANSFORMS[name](...numbersIn(values)));
    return '';
  });
  return /[^\s,]/.test(rest) || !matrix.every(Number.isFinite) ? fail(node, `bad transform "${text}"`) : matrix;
}

export function transformPath(path, matrix) {
  return path.map((step) => {
    const moved = [step[0]];
    for (let i = 1; i < step.length; i += 2) moved.push(...apply(matrix, step[i], step[i + 1]));
    return moved;
  });
}

/** An elliptical arc as curves of a quarter turn at most. */
function arc([x0, y0], rx, ry, angle, large, sweep, x1, y1) {
  if (!rx || !ry || (x0 === x1 && y0 === y1)) return [['L', x1, y1]];
  const [dx, dy] = apply(rotation(-angle), (x0 - x1) / 2, (y0 - y1) / 2);
  const stretch = Math.max(1, Math.hypot(dx / rx, dy / ry));
  [rx, ry] = [Math.abs(rx) * stretch, Math.abs(ry) * stretch];
  const [u, v] = [dx / rx, dy / ry];
  const reach = (large === sweep ? -1 : 1) * Math.sqrt(Math.max(0, 1 / (u * u + v * v) - 1));
  const [cx, cy] = [reach * v, -reach * u];
  const start = Math.atan2(v - cy, u - cx);
  let turn = Math.atan2(-v - cy, -u - cx) - start;
  if (turn > 0 !== Boolean(sweep)) turn += (sweep ? 2 : -2) * Math.PI;
  const count = Math.max(1, Math.ceil(Math.abs(turn) / (Math.PI / 2) - 1e-6));
  const handle = (4 / 3) * Math.tan(turn / count / 4);
  const beside = (a, by) => [cx + Math.cos(a) - by * Math.sin(a), cy + Math.sin(a) + by * Math.cos(a)];
  const curves = Array.from({ length: count }, (_, i) => {
    const [from, to] = [start + (turn * i) / count, start + (turn * (i + 1)) / count];
    return ['C', ...beside(from, handle), ...beside(to, -handle), ...beside(to, 0)];
  });
  const middle = translation((x0 + x1) / 2, (y0 + y1) / 2);
  return transformPath(curves, multiply(middle, rotation(angle), [rx, 0, 0, ry, 0, 0]));
}

const ARGUMENTS = { M: 'xy', L: 'xy', H: 'x', V: 'y', C: 'xyxyxy', S: 'xyxy', Q: 'xyxy', T: 'xy', A: 'nnnnnxy', Z: '' };

/** The commands of path data one by one, in capitals; `pen` gives the point that relative ones start from. */
function* commands(node, data, pen) {
  if (!/^\s*(m|$)/i.test(data)) fail(node, 'path data must begin with M');
  for (const [whole, letter, rest] of data.matchAll(/([a-df-z])([^a-df-z]*)/gi)) {
    let verb = letter.toUpperCase();
    const relative = verb !== letter;
    const kinds = ARGUMENTS[verb];
    const values = numbersIn(rest);
    if (kinds === undefined || (kinds ? !values.length || values.length % kinds.length : values.length))
      fail(node, `wrong count of numbers in the path at "${whole.trim().slice(0, 60)}"`);
    do {
      const [x, y] = relative ? pen() : [0, 0];
      yield [verb, values.splice(0, kinds.length).map((value, i) => value + { x, y, n: 0 }[kinds[i]])];
      if (verb === 'M') verb = 'L';
    } while (values.length);
  }
}

export function parsePath(node, data) {
  const path = [];
  let pen = [0, 0];
  let start = pen;
  let handles = {};
  for (const [verb, v] of commands(node, data, () => pen)) {
    const mirrored = (handle = pen) => [2 * pen[0] - handle[0], 2 * pen[1] - handle[1]];
    const { cubic, quadratic } = handles;
    handles = {};
    if (verb === 'M' || verb === 'L' || verb === 'Z') path.push([verb, ...v]);
    else if (verb === 'H') path.push(['L', v[0], pen[1]]);
    else if (verb === 'V') path.push(['L', pen[0], v[0]]);
    else if (verb === 'A') path.push(...arc(pen, ...v));
    else if (verb === 'C' || verb === 'S') {
      path.push(['C', ...(verb === 'S' ? mirrored(cubic) : []), ...v]);
      handles.cubic = v.slice(-4, -2);
    } else {
      const handle = (handles.quadratic = verb === 'T' ? mirrored(quadratic) : v.slice(0, 2));
      const towards = (point) => point.map((value, i) => value + ((handle[i] - value) * 2) / 3);
      path.push(['C', ...towards(pen), ...towards(v.slice(-2)), ...v.slice(-2)]);
    }
    if (verb === 'M') start = v;
    pen = verb === 'Z' ? start : path.at(-1).slice(-2);
  }
  return path;
}

export function polygon(points) {
  return [...points.map((point, i) => [i ? 'L' : 'M', ...point]), ['Z']];
}

export function rectangle(x, y, width, height, rx = 0, ry = rx) {
  const [right, bottom] = [x + width, y + height];
  if (!rx || !ry) return [['M', x, y], ['L', right, y], ['L', right, bottom], ['L', x, bottom], ['Z']];
  [rx, ry] = [Math.min(rx, width / 2), Math.min(ry, height / 2)];
  const corner = (from, to) => [['L', ...from], ...arc(from, rx, ry, 0, 0, 1, ...to)];
  return [
    ['M', x + rx, y],
    ...corner([right - rx, y], [right, y + ry]),
    ...corner([right, bottom - ry], [right - rx, bottom]),
    ...corner([x + rx, bottom], [x, bottom - ry]),
    ...corner([x, y + ry], [x + rx, y]),
    ['Z'],
  ];
}

export function ellipse(x, y, rx, ry) {
  const half = (side) => arc([x + side * rx, y], rx, ry, 0, 0, 1, x - side * rx, y);
  return [['M', x + rx, y], ...half(1), ...half(-1), ['Z']];
}

const CURVE_STEPS = 12;

/** A list of points for each closed or open piece of the path. */
function flatten(path) {
  const rings = [];
  for (const [verb, ...v] of path) {
    if (verb === 'M') rings.push([v]);
    if (verb === 'L') rings.at(-1).push(v);
    if (verb !== 'C') continue;
    const from = rings.at(-1).at(-1);
    for (let step = 1; step <= CURVE_STEPS; step++) {
      const [t, s] = [step / CURVE_STEPS, 1 - step / CURVE_STEPS];
      rings.at(-1).push(from.map((p, i) => s ** 3 * p + 3 * s * t * (s * v[i] + t * v[i + 2]) + t ** 3 * v[i + 4]));
    }
  }
  return rings;
}

/** The transform from the unit square to the path's bounds. */
export function boundsMatrix(path) {
  const points = flatten(path).flat();
  const [[x, width], [y, height]] = [0, 1].map((axis) => {
    const low = points.reduce((least, point) => Math.min(least, point[axis]), Infinity);
    return [low, points.reduce((most, point) => Math.max(most, point[axis] - low), 0.01)];
  });
  return [width, 0, 0, height, x, y];
}

const side = (a, b, p) => (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
const edges = (ring) => ring.map((point, i) => [point, ring[(i + 1) % ring.length]]);

/** The path's one ring, turning clockwise; null unless it is convex. */
function convexRing(path) {
  const [ring, second] = flatten(path);
  if (!ring || second) return null;
  const clockwise = (points) => edges(points).every(([a, b]) => points.every((p) => side(a, b, p) >= -1e-6));
  return [ring, [...ring].reverse()].find(clockwise) ?? null;
}

/** What two paths share; null unless one of them is convex. */
export function intersect(first, second) {
  const [window, subject] = convexRing(first) ? [convexRing(first), second] : [convexRing(second), first];
  if (!window) return null;
  const cut = (ring, [a, b]) =>
    edges(ring).flatMap(([p, q]) => {
      const [here, there] = [side(a, b, p), side(a, b, q)];
      const crossing = here * there < 0 ? [p.map((v, i) => v + ((q[i] - v) * here) / (here - there))] : [];
      return here >= 0 ? [p, ...crossing] : crossing;
    });
  const rings = flatten(subject).map((ring) => edges(window).reduce(cut, ring));
  return rings.filter((ring) => ring.length).flatMap(polygon);
}
