// Turns SVG text into outlines, so that the game needs no fonts for its captions.
import { createRequire } from 'node:module';
import { IDENTITY, multiply, parsePath, parseTransform, transformPath } from './geometry.mjs';
import { fail, parseXml } from './xml.mjs';

const FONTS = [
  ['Lemonada', 'opentype/lemonada/Lemonada-Bold.otf', /\p{sc=Arabic}/u],
  ['WenQuanYi Micro Hei', 'truetype/wqy/wqy-microhei.ttc', /[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Hangul}]/u],
  ['Comfortaa', 'truetype/comfortaa/Comfortaa-Bold.ttf', /[\p{sc=Cyrillic}\p{sc=Greek}\u0100-\u024f]/u],
  ['Comic Neue', 'opentype/comic-neue/ComicNeue-Bold.otf', /^/],
].map(([family, file, script]) => ({ family, file: `/usr/share/fonts/${file}`, script }));

export const TEXT_STYLES = ['font-family', 'font-size', 'text-anchor', 'letter-spacing', 'word-spacing'];
const PLACING = ['x', 'y', 'dx', 'dy', 'rotate', 'dominant-baseline'];
/** Marks the letters that take the text's own paint, as opposed to a <tspan>'s. */
const OWN_FILL = '#010203';

const escape = (text) => text.replace(/[&<"]/g, (character) => `&#${character.charCodeAt(0)};`);
const attributes = (from, names) =>
  names.map((name) => (name in from ? ` ${name}="${escape(from[name])}"` : '')).join('');

function markup(node) {
  const piece = (item) => {
    if (typeof item === 'string') return escape(item);
    if (item.tag !== 'tspan') fail(item, `<${item.tag}> is not supported in text`);
    return `<tspan${attributes(item.attrs, [...PLACING, ...TEXT_STYLES, 'fill'])}>${markup(item)}</tspan>`;
  };
  return node.content.map(piece).join('');
}

function outlines(node, outer) {
  const matrix = multiply(outer, parseTransform(node, node.attrs.transform));
  if (node.tag !== 'path') return node.children.flatMap((child) => outlines(child, matrix));
  const fill = node.attrs.fill === OWN_FILL ? null : node.attrs.fill;
  return [{ path: transformPath(parsePath(node, node.attrs.d), matrix), fill }];
}

/** The runs `{path, fill}` of a <text>; `fill` is null unless a <tspan> sets it. The script chooses the font. */
export function outlineText(node, style) {
  const { Resvg } = createRequire(import.meta.url)('@resvg/resvg-js');
  const body = markup(node);
  const byScript = FONTS.find(({ script }) => script.test(body));
  const font = (byScript === FONTS.at(-1) && FONTS.find(({ family }) => family === style['font-family'])) || byScript;
  const settings = attributes({ ...style, 'font-family': font.family }, TEXT_STYLES) + attributes(node.attrs, PLACING);
  const text = `<text font-weight="bold" fill="${OWN_FILL}"${settings}>${body}</text>`;
  const options = { font: { loadSystemFonts: false, fontFiles: FONTS.map(({ file }) => file).reverse() } };
  const svg = new Resvg(`<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">${text}</svg>`, options);
  const runs = outlines(parseXml(svg.toString(), node.file), IDENTITY);
  return runs.length ? runs : fail(node, `the text has no outlines: it is empty, or ${font.file} is missing`);
}
