// Reads a table of sound recipes. docs/sounds.md describes the format.
import { AssetError } from '../errors.mjs';
import { INSTRUMENTS } from './instruments/index.mjs';

/** The families of sounds: how loud each is (dB), over how many seconds, and how it is encoded. */
export const FAMILIES = {
  loud: { level: -17, span: 0.15, channels: 1, quality: 2 },
  effect: { level: -21, span: 0.15, channels: 1, quality: 2 },
  voice: { level: -19, span: 0.15, channels: 1, quality: 2 },
  soft: { level: -26, span: 0.15, channels: 1, quality: 2 },
  faint: { level: -31, span: 0.15, channels: 1, quality: 2 },
  ambience: { level: -37, span: 2, channels: 2, quality: 0 },
};

const SOUND_DEFAULTS = { loop: 0, room: 0.08, ring: 0.5, gain: 0 };
const LAYER_SETTINGS = ['at', 'times', 'every', 'over', 'gain', 'fall', 'climb', 'vary', 'pan', 'ease', 'muffle'];

/** The least and the most that a setting may be; one not listed here is a share, from 0 to 1. */
const LIMITS = {
  pitch: [5, 12000], body: [50, 6000], muffle: [50, 16000], rate: [0.01, 2000], focus: [0.3, 40],
  len: [0.005, 60], loop: [0.1, 60], ring: [0.1, 6], at: [0, 60], every: [0, 60], over: [0, 60], ease: [0, 30],
  times: [1, 1000], gain: [-60, 24], fall: [-24, 24], climb: [-24, 24], vary: [0, 24],
  pan: [-1, 1], mouth: [0.3, 3], rise: [-0.9, 5], peak: [0.01, 0.99],
};
const SEMITONES_FROM_A = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };

function parseNumber(key, text, fail) {
  const note = key === 'pitch' && /^([A-G])([#b]?)(\d)$/.exec(text);
  if (note) {
    const semitones = SEMITONES_FROM_A[note[1]] + { '#': 1, b: -1, '': 0 }[note[2]];
    return 440 * 2 ** (note[3] - 4 + semitones / 12);
  }
  if (!/^-?\d*\.?\d+$/.test(text)) fail(`${key}: "${text}" is not a number`);
  const [least, most] = LIMITS[key] ?? [0, 1];
  if (+text < least || +text > most) fail(`${key} must be from ${least} to ${most}, not ${text}`);
  return +text;
}

/** One of the values between commas: `{ text }`, a glide `{ points }`, or a range `{ from, to }`. */
function parseChoice(key, text, instrument, fail) {
  if (key === 'say') {
    const sayable = text && [...text].every((letter) => instrument.alphabet.includes(letter));
    return sayable ? { text } : fail(`a voice cannot say "${text}": its letters are ${instrument.alphabet}`);
  }
  if (key === 'pitch' && !text.includes('~')) return { points: text.split('>').map((point) => parseNumber(key, point, fail)) };
  const [from, to = from] = text.split(/~(.*)/, 2).map((end) => parseNumber(key, end, fail));
  return { from, to };
}

function parseSettings(words, known, parseValue, fail) {
  const settings = {};
  for (const word of words) {
    const [key, value] = word.split(/=(.*)/);
    if (value === undefined) fail(`expected name=value, not "${word}"`);
    if (!known.includes(key)) fail(`unknown setting "${key}": use ${known.join(', ')}`);
    if (key in settings) fail(`${key} is set twice`);
    settings[key] = parseValue(key, value);
  }
  return settings;
}

function parseLayer([name, ...words], fail) {
  const instrument = INSTRUMENTS.get(name) ?? fail(`unknown instrument "${name}": use ${[...INSTRUMENTS.keys()].join(', ')}`);
  const known = [...Object.keys(instrument.defaults), ...LAYER_SETTINGS];
  const parseValue = (key, value) => value.split(',').map((text) => parseChoice(key, text, instrument, fail));
  return { instrument: name, settings: parseSettings(words, known, parseValue, fail) };
}

function parseHeading([name, family, ...words], fail) {
  if (!/^\w+$/.test(name)) fail(`"${name}" is not a name for a sound`);
  if (!Object.hasOwn(FAMILIES, family)) fail(`${name} needs a family: ${Object.keys(FAMILIES).join(', ')}`);
  const settings = parseSettings(words, Object.keys(SOUND_DEFAULTS), (key, text) => parseNumber(key, text, fail), fail);
  if (!settings.loop && (family === 'ambience' || name.includes('_loop'))) fail(`${name} repeats, so it needs loop=SECONDS`);
  return { name, family, ...SOUND_DEFAULTS, ...settings, layers: [] };
}

/** The sounds of one table, each `{ name, file, line, recipe }`. */
export function parseRecipes(text, file) {
  const sounds = [];
  text.split('\n').forEach((source, index) => {
    const fail = (reason) => {
      throw new AssetError(file, index + 1, reason);
    };
    const words = source.replace(/(^|\s)#.*/, '').match(/\S+/g);
    if (!words) return;
    if (/^\s/.test(source)) {
      (sounds.at(-1) ?? fail('a layer must follow the name of a sound')).recipe.layers.push(parseLayer(words, fail));
    } else {
      sounds.push({ name: words[0], file, line: index + 1, recipe: parseHeading(words, fail) });
    }
  });
  return sounds;
}
