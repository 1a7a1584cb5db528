import { SaxesParser } from 'saxes';
import { AssetError } from '../errors.mjs';

/** Parses to elements `{tag, attrs, children, content, parent, file, line}`; `content` also holds the texts. */
export function parseXml(text, file) {
  const parser = new SaxesParser();
  const top = { children: [], content: [] };
  let open = top;
  let line = 1;
  parser.on('opentagstart', () => (line = parser.column ? parser.line : parser.line - 1));
  parser.on('opentag', ({ name, attributes }) => {
    const node = { tag: name, attrs: { ...attributes }, children: [], content: [], parent: open, file, line };
    open.children.push(node);
    open.content.push(node);
    open = node;
  });
  parser.on('closetag', () => (open = open.parent));
  parser.on('text', (piece) => open.content.push(piece));
  parser.on('cdata', (piece) => open.content.push(piece));
  parser.on('error', (error) => fail({ file, line: parser.line }, error.message.replace(/^\d+:\d+: /, '')));
  parser.write(text).close();
  top.children[0].parent = null;
  return top.children[0];
}

export function fail({ file, line }, reason) {
  throw new AssetError(file, line, reason);
}

/** Runs `work`; a fault in a source is added to `faults`, so that the build can go on to find more. */
export function collecting(faults, work) {
  try {
    return work();
  } catch (error) {
    if (!(error instanceof AssetError)) throw error;
    faults.push(error);
    return undefined;
  }
}

export const words = (text = '') => text.split(/[\s,]+/).filter(Boolean);

export function toNumber(node, text) {
  const value = text?.trim() ? Number(text) : NaN;
  return Number.isFinite(value) ? value : fail(node, `"${text}" is not a number`);
}

/** A numeric attribute; without `otherwise` it is required. */
export function number(node, name, otherwise) {
  if (node.attrs[name] === undefined && otherwise !== undefined) return otherwise;
  return toNumber(node, required(node, name));
}

export function required(node, name) {
  return node.attrs[name] ?? fail(node, `<${node.tag}> needs ${name}="…"`);
}

/** The place of `text` among `options`. */
export function choice(node, text, options) {
  const index = options.indexOf(text);
  return index >= 0 ? index : fail(node, `"${text}" is none of ${options.join(', ')}`);
}

export function flag(node, name, otherwise = false) {
  return name in node.attrs ? choice(node, node.attrs[name], ['false', 'true']) === 1 : otherwise;
}

const COLOUR_NAMES = { white: '#fff', black: '#000', red: '#f00', transparent: '#0000' };

/** [red, green, blue, alpha], each from 0 to 255. */
export function toColour(node, text) {
  const digits = /^#([\da-f]{3,4}|[\da-f]{6}|[\da-f]{8})$/i.exec(COLOUR_NAMES[text] ?? text)?.[1];
  if (!digits) fail(node, `"${text}" is not a colour: write #rgb, #rgba, #rrggbb or #rrggbbaa`);
  const full = (digits.length <= 4 ? digits.replace(/./g, '$&$&') : digits).padEnd(8, 'f');
  return full.match(/../g).map((pair) => parseInt(pair, 16));
}
