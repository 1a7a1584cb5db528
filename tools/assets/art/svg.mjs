// Flattens the elements of SVG files to lists of figures: paths with their paints, in the drawing's coordinates.
import * as geometry from './geometry.mjs';
import { TEXT_STYLES, outlineText } from './lettering.mjs';
import { choice, fail, number, parseXml, required, toColour, toNumber, words } from './xml.mjs';

const { IDENTITY, multiply, parsePath, parseTransform, transformPath } = geometry;

const INHERITED = [
  ...words('color fill fill-opacity fill-rule paint-order stroke stroke-opacity stroke-width stroke-dasharray'),
  ...words('stroke-linecap stroke-linejoin'),
  ...TEXT_STYLES,
];
const UNSUPPORTED_ATTRIBUTES = words('filter mask class marker-start marker-mid marker-end mix-blend-mode');
const NOT_DRAWN = words('defs linearGradient radialGradient stop clipPath title desc tspan');
const CONTAINERS = words('svg g symbol');

const sizes = (node, names) => words(names).map((name) => number(node, name, 0));
const SHAPES = {
  path: (node) => parsePath(node, required(node, 'd')),
  polygon: (node) => parsePath(node, `M${required(node, 'points')}Z`),
  polyline: (node) => parsePath(node, `M${required(node, 'points')}`),
  line: (node) => [
    ['M', ...sizes(node, 'x1 y1')],
    ['L', ...sizes(node, 'x2 y2')],
  ],
  circle: (node) => geometry.ellipse(...sizes(node, 'cx cy r r')),
  ellipse: (node) => geometry.ellipse(...sizes(node, 'cx cy rx ry')),
  rect: (node) => {
    const rx = number(node, 'rx', number(node, 'ry', 0));
    return geometry.rectangle(...sizes(node, 'x y width height'), rx, number(node, 'ry', rx));
  },
};

export const isDrawing = (node) => !NOT_DRAWN.includes(node.tag);
const href = (node) => node.attrs.href ?? node.attrs['xlink:href'];

/** A number, or a percentage as a share of 1. */
const share = (node, text) => (text.endsWith('%') ? toNumber(node, text.slice(0, -1)) / 100 : toNumber(node, text));

/** Each inherited property keeps the element that set it: its references and faults belong to that file. */
function inherit(style, node) {
  const own = INHERITED.filter((name) => name in node.attrs && node.attrs[name] !== 'inherit');
  return own.length ? { ...style, ...Object.fromEntries(own.map((name) => [name, node])) } : style;
}
const styleAround = (node) => (node.parent ? inherit(styleAround(node.parent), node.parent) : {});
const valueOf = (style, name, otherwise) => style[name]?.attrs[name] ?? otherwise;
const numberOf = (style, name) => toNumber(style[name], valueOf(style, name, '1'));

/** The SVG files of a build. `sources` maps a base name to `{file, text}`. */
export class SvgFiles {
  #documents = new Map();

  constructor(sources) {
    this.sources = sources;
  }

  /** The elements of a file by id. */
  elements(name) {
    if (this.#documents.has(name)) return this.#documents.get(name);
    const ids = new Map();
    const visit = (node) => {
      node.document = name;
      for (const [, key, value] of (node.attrs.style ?? '').matchAll(/([\w-]+)\s*:([^;]+)/g))
        node.attrs[key] = value.trim();
      if (!(node.tag in SHAPES) && ![...NOT_DRAWN, ...CONTAINERS, 'use', 'text'].includes(node.tag))
        fail(node, `<${node.tag}> is not supported`);
      for (const key of UNSUPPORTED_ATTRIBUTES) if (key in node.attrs) fail(node, `${key}="…" is not supported`);
      if (ids.has(node.attrs.id)) fail(node, `the id "${node.attrs.id}" is used twice`);
      if (node.attrs.id) ids.set(node.attrs.id, node);
      node.children.forEach(visit);
    };
    const { file, text } = this.sources.get(name);
    visit(parseXml(text, file));
    this.#documents.set(name, ids);
    return ids;
  }

  /** The figures of an element, and the drawings ("file#id") that it holds, uses or is a piece of. */
  flatten(node) {
    const drawing = { figures: [], uses: new Set() };
    this.#draw(node, { matrix: IDENTITY, style: styleAround(node), opacity: 1, clip: null, users: [] }, drawing);
    return drawing;
  }

  #follow(from, reference) {
    const [, file, id] = /^(?:url\()?['"]?(?:[^#]*\/)?([^#]*?)(?:\.svg)?#([^'")]+)/.exec(reference) ?? [];
    const name = file || from.document;
    return (this.sources.has(name) && this.elements(name).get(id)) || fail(from, `there is no "${reference}"`);
  }

  #draw(node, outer, drawing) {
    if (node.attrs.display === 'none') return;
    for (let holder = node; holder; holder = holder.parent)
      if (holder.attrs.id) drawing.uses.add(`${holder.document}#${holder.attrs.id}`);
    const offset = node.tag === 'use' ? geometry.translation(...sizes(node, 'x y')) : IDENTITY;
    const state = {
      ...outer,
      matrix: multiply(outer.matrix, parseTransform(node, node.attrs.transform), offset),
      style: inherit(outer.style, node),
      opacity: outer.opacity * number(node, 'opacity', 1),
    };
    if ((node.attrs['clip-path'] ?? 'none') !== 'none') state.clip = this.#clip(node, state, drawing);

    if (node.tag === 'use') this.#use(node, state, drawing);
    else if (node.tag === 'text') this.#text(node, state, drawing);
    else if (node.tag in SHAPES) this.#figure(SHAPES[node.tag](node), state, drawing);
    else
      for (const child of node.children)
        if (isDrawing(child) && child.tag !== 'symbol') this.#draw(child, state, drawing);
  }

  #use(node, state, drawing) {
    const target = this.#follow(node, href(node) ?? required(node, 'href'));
    if (state.users.includes(node)) fail(node, `"${href(node)}" uses itself`);
    const style = { ...styleAround(target), ...state.style };
    this.#draw(target, { ...state, style, users: [...state.users, node] }, drawing);
  }

  #text(node, state, drawing) {
    const values = Object.fromEntries(Object.keys(state.style).map((name) => [name, valueOf(state.style, name)]));
    for (const { path, fill } of outlineText(node, values))
      this.#figure(
        path,
        fill ? { ...state, style: inherit(state.style, { ...node, attrs: { fill } }) } : state,
        drawing,
      );
  }

  #clip(node, { matrix, clip, users }, { uses }) {
    const source = this.#follow(node, node.attrs['clip-path']);
    if (users.includes(source)) fail(node, 'the clip path is clipped by itself');
    const shapes = { figures: [], uses };
    this.#draw(source, { matrix, style: {}, opacity: 1, clip: null, users: [...users, source], bare: true }, shapes);
    const path = shapes.figures.flatMap((figure) => figure.path);
    if (!clip) return path;
    return geometry.intersect(clip, path) ?? fail(node, 'of two nested clip paths, one must be a single convex shape');
  }

  #figure(outline, state, { figures }) {
    const { style, matrix, clip } = state;
    if (!outline.length || clip?.length === 0) return;
    const figure = { path: transformPath(outline, matrix), clip, evenOdd: valueOf(style, 'fill-rule') === 'evenodd' };
    const fill = this.#paint('fill', '#000', outline, state);
    const stroke = this.#stroke(outline, state);
    if (fill && stroke && valueOf(style, 'paint-order', '').startsWith('stroke'))
      figures.push({ ...figure, stroke }, { ...figure, fill });
    else if (fill || stroke || state.bare) figures.push({ ...figure, fill, stroke });
  }

  #stroke(outline, state) {
    const { style, matrix } = state;
    const paint = this.#paint('stroke', 'none', outline, state);
    const scale = Math.sqrt(Math.abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]));
    const width = numberOf(style, 'stroke-width') * scale;
    if (!paint || width <= 0) return null;
    const option = (name, options) => choice(style[name], valueOf(style, name, 'round'), options);
    return {
      paint,
      width,
      cap: option('stroke-linecap', ['round', 'butt', 'square']),
      join: option('stroke-linejoin', ['round', 'miter', 'bevel']),
      dashes: geometry.numbersIn(valueOf(style, 'stroke-dasharray', '')).map((length) => length * scale),
    };
  }

  #paint(property, otherwise, outline, { style, matrix, opacity }) {
    const name = valueOf(style, property) === 'currentColor' ? 'color' : property;
    const value = valueOf(style, name, name === 'color' ? '#000' : otherwise);
    if (value === 'none') return null;
    const gradient = value.startsWith('url(')
      ? this.#gradient(this.#follow(style[name], value), outline, matrix)
      : null;
    const colour = toColour(style[name], gradient ? '#fff' : value);
    colour[3] *= opacity * numberOf(style, `${property}-opacity`);
    return { colour, gradient };
  }

  #gradient(node, outline, matrix) {
    const chain = [node];
    while (href(chain[0])) {
      const base = this.#follow(chain[0], href(chain[0]));
      if (chain.includes(base)) fail(node, 'the gradient refers to itself');
      chain.unshift(base);
    }
    const attrs = Object.assign({}, ...chain.map((link) => link.attrs));
    const stops = chain.filter((link) => link.children.length).at(-1)?.children;
    if (!node.tag.endsWith('Gradient') || !stops) fail(node, `"${node.attrs.id}" is not a gradient with stops`);
    if ((attrs.spreadMethod ?? 'pad') !== 'pad') fail(node, 'spreadMethod is not supported');
    const value = (name, otherwise) => (name in attrs ? share(node, attrs[name]) : otherwise);
    const radial = node.tag === 'radialGradient';
    const to = radial ? [value('cx', 0.5), value('cy', 0.5)] : [value('x2', 1), value('y2', 0)];
    const units = attrs.gradientUnits === 'userSpaceOnUse' ? IDENTITY : geometry.boundsMatrix(outline);
    return {
      radial,
      from: radial ? [value('fx', to[0]), value('fy', to[1])] : [value('x1', 0), value('y1', 0)],
      to,
      radius: value('r', 0.5),
      transform: multiply(matrix, units, parseTransform(node, attrs.gradientTransform)),
      stops: stops.map((stop) => {
        const colour = toColour(stop, stop.attrs['stop-color'] ?? '#000');
        colour[3] *= number(stop, 'stop-opacity', 1);
        return { offset: share(stop, stop.attrs.offset ?? '0'), colour };
      }),
    };
  }
}
