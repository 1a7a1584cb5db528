// Compiles the elements of clip files to timelines of layers. docs/clips.md describes the format.
import { MARKERS, maskShape, plainLayer, stillClip } from './markers.mjs';
import { PLACING, placing, speaker, timeOf } from './placing.mjs';
import { motionTiming, poseRig } from './rigs.mjs';
import { parseRanges, parseSwaps, spansByValue } from './tracks.mjs';
import { choice, fail, flag, number, required, toColour, toNumber, words } from './xml.mjs';

const TIMELINE = 'frames loop art rig motion class';
const layerWith = (names) => [...PLACING, ...words(names)];
const BUTTON_STATES = ['up', 'over', 'down', 'hit'];
const ATTRIBUTES = {
  clip: words(`name ${TIMELINE}`),
  frame: words('of at label art'),
  state: layerWith(`of at label clip ${TIMELINE}`),
  label: words('name at'),
  stop: words('at'),
  sound: words('at request'),
  draw: layerWith('art'),
  use: layerWith('clip start stopped synced'),
  group: layerWith('art rig motion'),
  child: layerWith(`${TIMELINE} start stopped`),
  pose: layerWith(`${TIMELINE} start stopped`),
  button: layerWith('art class'),
  mask: layerWith('art w h r'),
  text: layerWith('w h size colour align font multiline editable html'),
  box: layerWith('w h fill class'),
  circle: layerWith('r fill class'),
  area: layerWith('w h r fill class'),
  polygon: layerWith('points fill class'),
  point: layerWith('class'),
  ...Object.fromEntries(BUTTON_STATES.map((state) => [state, ['art']])),
};
const NOT_LAYERS = ['clip', 'frame', 'state', 'label', 'stop', 'sound', ...BUTTON_STATES];
/** How a button's one face shows that it is pointed at and pressed. */
const FACE = { scale: '1:1 2:1.06 3:.96 4:1.06', tint: '#fff 1:0 2:.14 3:0' };

const MAX_DEPTH = 60;

const isKnown = ({ tag }) => Object.hasOwn(ATTRIBUTES, tag);
const isFrame = ({ tag }) => tag === 'frame' || tag === 'state';
const variant = (node, tag, attrs, children = []) => ({ ...node, tag, attrs, children, changes: undefined });
const moves = (layer) => layer.synced || layer.spans.length || layer.tracks.some((keys) => keys.length > 1);

function checkAttributes(node) {
  if (!isKnown(node)) fail(node, `<${node.tag}> is not an element of clips`);
  for (const name of [...Object.keys(node.attrs), ...Object.keys(node.changes ?? {})])
    if (name !== 'svg' && !ATTRIBUTES[node.tag].includes(name))
      fail(speaker(node, name), `<${node.tag}> has no attribute "${name}"`);
}

function frameNumber(node, text, limit = Infinity) {
  const frame = text === 'end' ? limit : toNumber(node, text);
  if (!Number.isInteger(frame) || frame < 1) fail(node, `"${text}" is not a frame number`);
  return frame <= limit ? frame : fail(node, `frame ${frame} is beyond the last, ${limit}`);
}

function textField(node) {
  return {
    text: node.text,
    width: number(node, 'w', 100),
    height: number(node, 'h', number(node, 'size', 14) * 1.5),
    size: number(node, 'size', 14),
    colour: toColour(node, node.attrs.colour ?? '#000'),
    align: choice(node, node.attrs.align ?? 'left', ['left', 'centre', 'right']),
    plain: choice(node, node.attrs.font ?? 'lettering', ['lettering', 'plain']) === 1,
    ...Object.fromEntries(['multiline', 'editable', 'html'].map((name) => [name, flag(node, name)])),
  };
}

/** Compiles one class of the library, and notes the clips, sounds and drawings that it uses. */
export class ClipCompiler {
  clips = new Set();
  sounds = new Set();
  drawings = new Set();
  #depth = 0;

  /** `library` has the maps `clip`, `rig`, `motion` and `drawing`. */
  constructor(library) {
    this.library = library;
  }

  /** `guests` are the frames that other files add, as `{node, layers}`. */
  compile(node, guests) {
    checkAttributes(node);
    if (node.tag !== 'button') return { ...this.#timeline(node, { guests }), className: node.attrs.name };
    return { ...this.#button(node), className: node.attrs.name };
  }

  /** The layers of a <frame> or <state>. */
  frameLayers(node) {
    checkAttributes(node);
    if (node.tag === 'frame') return this.#children(node).flatMap((child) => this.#layers(child, 1));
    const { of, at, label, ...attrs } = node.attrs;
    return this.#layers(variant(node, attrs.clip ? 'use' : 'child', { name: 'in_mc', ...attrs }, node.children), 1);
  }

  reference(node, name) {
    if (!this.library.clip.has(name)) fail(node, `there is no clip "${name}"`);
    this.clips.add(name);
    return name;
  }

  /** An element's children, with what its art="…" and rig="…" stand for. */
  #children(node) {
    const children = node.attrs.rig || node.attrs.motion ? poseRig(node, this.library, isKnown) : node.children;
    if (!speaker(node, 'art').attrs.art) return children;
    const own = {
      ...variant(node, 'draw', { art: node.attrs.art }),
      changes: node.changes?.art && { art: node.changes.art },
    };
    const behind = children.filter((child) => flag(child, 'behind'));
    return [...behind, own, ...children.filter((child) => !behind.includes(child))];
  }

  #timeline(node, { guests = [], frames: given } = {}) {
    if (++this.#depth > MAX_DEPTH) fail(node, 'a rig or motion holds itself');
    const children = this.#children(node);
    const places = this.#placeFrames(children.filter(isFrame), guests);
    const timing = motionTiming(node, this.library);
    const least = Math.max(1, timing.frames, ...places.values());
    const frames = given ?? (node.attrs.frames ? frameNumber(node, node.attrs.frames) : least);
    const clip = { ...stillClip([], node.attrs.class), frames };
    for (const child of children) this.#add(clip, child, places.get(child));
    for (const guest of guests) this.#add(clip, guest.node, places.get(guest.node), guest.layers);
    if (!flag(node, 'loop', false)) clip.stops.push(...places.values());
    if (!given && !flag(node, 'loop', timing.loop)) clip.stops.push(frames);
    clip.stops = [...new Set(clip.stops)].sort((a, b) => a - b);
    clip.labels.sort((a, b) => a.frame - b.frame);
    this.#depth--;
    return clip;
  }

  /** The number of each <frame> and <state>: its at="…", or the one after the frame before it. */
  #placeFrames(own, guests) {
    const places = new Map();
    let frame = 0;
    for (const node of [...own, ...guests.map((guest) => guest.node)]) {
      const next = node.attrs.of ? Math.max(0, ...places.values()) + 1 : frame + 1;
      frame = node.attrs.at ? frameNumber(node, node.attrs.at) : next;
      if ([...places.values()].includes(frame)) fail(node, `frame ${frame} is given twice`);
      places.set(node, frame);
    }
    return places;
  }

  #add(clip, node, place, layers) {
    checkAttributes(node);
    const frames = () => words(required(node, 'at')).map((text) => frameNumber(node, text, clip.frames));
    const label = (name, frame) => {
      if (clip.labels.some((other) => other.name === name)) fail(node, `the label "${name}" is given twice`);
      clip.labels.push({ name, frame });
    };
    if (isFrame(node)) {
      frameNumber(node, `${place}`, clip.frames);
      if (node.attrs.label) label(node.attrs.label, place);
      clip.layers.push(...(layers ?? this.frameLayers(node)).map((layer) => ({ ...layer, spans: [[place, place]] })));
    } else if (node.tag === 'label') label(required(node, 'name'), frames()[0]);
    else if (node.tag === 'stop') clip.stops.push(...frames());
    else if (node.tag === 'sound') {
      this.sounds.add(required(node, 'request'));
      clip.sounds.push(...frames().map((frame) => ({ name: node.attrs.request, frame })));
    } else clip.layers.push(...this.#layers(node, clip.frames));
  }

  #button(node) {
    const frames = BUTTON_STATES.length;
    const children = this.#children(node);
    const state = (tag) => children.find((child) => child.tag === tag);
    const shared = children.filter((child) => !BUTTON_STATES.includes(child.tag));
    const labels = BUTTON_STATES.map((name, i) => ({ name, frame: i + 1 }));
    const layersOf = (child) => {
      if (!BUTTON_STATES.includes(child.tag)) return this.#layers(child, frames);
      const shown = labels.filter(({ name }) => child === (state(name) ?? state('up')));
      return this.#layers(
        variant(child, 'group', { ...child.attrs, on: shown.map(({ frame }) => frame).join(' ') }, child.children),
        frames,
      );
    };
    const oneFace = !state('up') && !state('over') && !state('down');
    const parts = oneFace
      ? [variant(node, 'group', { ...FACE, on: state('hit') ? '1-3' : '1-' }, shared), state('hit')]
      : children;
    return { ...stillClip(parts.filter(Boolean).flatMap(layersOf), node.attrs.class), isButton: true, frames, labels };
  }

  /** The layers of one element: several where it swaps drawings, none where it never shows. */
  #layers(node, frames) {
    checkAttributes(node);
    if (NOT_LAYERS.includes(node.tag)) fail(node, `<${node.tag}> does not belong here`);
    const ranges = speaker(node, 'on');
    const isOn = 'on' in ranges.attrs ? parseRanges(ranges, ranges.attrs.on, timeOf(node, 'on', frames)) : () => true;
    const isDrawing = node.tag === 'draw' && !node.children.length && !speaker(node, 'name').attrs.name;
    const artist = speaker(node, 'art');
    const artAt = isDrawing ? parseSwaps(artist, required(artist, 'art'), timeOf(node, 'art', frames)) : () => '';
    const shown = spansByValue(frames, (frame) => (isOn(frame) && artAt(frame) !== 'none' ? artAt(frame) : null));
    const layers = [...shown].map(([art, spans]) => ({
      ...placing(node, frames),
      ...(isDrawing ? { content: { drawing: this.#drawing(node, art) } } : this.#nested(node, frames)),
      spans: spans[0][0] === 1 && spans[0][1] === frames ? [] : spans,
    }));
    // A part of a rig that shows nothing in this pose costs nothing.
    return layers.filter(({ name, content }) => name || !node.attrs.id || content.clip?.layers.length !== 0);
  }

  #drawing(node, art) {
    const artist = speaker(node, 'art');
    const homes = node.changes?.art?.shared ? [...node.homes, ...artist.homes] : [...artist.homes, ...node.homes];
    const keys = art.includes('#') ? [art.replace('.svg#', '#')] : homes.map((home) => `${home}#${art}`);
    const key = keys.find((each) => this.library.drawing.has(each));
    if (!key) fail(artist, `there is no drawing "${[...new Set(keys)].join('" or "')}"`);
    this.drawings.add(key);
    return this.library.drawing.get(key).bytes;
  }

  /** The content of a layer that is no bare drawing, and how it plays. */
  #nested(node, frames) {
    const playing = { startFrame: frameNumber(node, node.attrs.start ?? '1'), stopped: flag(node, 'stopped') };
    const isMask = node.tag === 'mask';
    if (node.tag in MARKERS) return { content: { clip: MARKERS[node.tag](node) } };
    if (isMask && (node.attrs.w || node.attrs.r)) return { content: maskShape(node), isMask };
    if (node.tag === 'text') return { content: { text: textField(node) } };
    if (node.tag === 'button') return { content: { clip: this.#button(node) } };
    if (node.tag === 'use') {
      if (node.children.length) fail(node, 'a used clip takes no children');
      return {
        content: { symbol: this.reference(node, required(node, 'clip')) },
        ...playing,
        synced: flag(node, 'synced'),
      };
    }
    const timed = node.tag === 'pose' && (node.attrs.frames || motionTiming(node, this.library).frames);
    if (node.tag === 'child' || timed) return { content: { clip: this.#timeline(node) }, ...playing };
    const clip = this.#timeline(node, { frames });
    if (clip.labels.length || clip.stops.length || clip.sounds.length)
      fail(node, `<${node.tag}> follows its parent's frames: labels, stops and sounds need a <child>`);
    const synced = frames > 1 && clip.layers.some(moves);
    return { content: { clip: synced ? clip : { ...clip, frames: 1 } }, synced, isMask };
  }
}

/**
 * Splits the layers of a frame that one file adds to another file's clip: the host gets layers that only name
 * their content, and the content is exported, as [name, clip], from the guest's pack.
 */
export function detach(layers, prefix) {
  const exported = [];
  const named = layers.map((layer, i) => {
    if (layer.content.text || layer.content.symbol) return layer;
    exported.push([`${prefix}.${i + 1}`, layer.content.clip ?? stillClip([plainLayer(layer.content)])]);
    return { ...layer, content: { symbol: `${prefix}.${i + 1}` } };
  });
  return { layers: named, exported };
}
