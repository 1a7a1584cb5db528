// Plays a recipe: every stroke of every layer, mixed, given a room, and brought to its family's loudness.
import { INSTRUMENTS } from './instruments/index.mjs';
import { FAMILIES } from './recipes.mjs';
import { reverberation } from './room.mjs';
import {
  fade, filtered, fromDecibels, glide, levelled, mixInto, randomFrom, samplesIn, strongestRms, trimmed, wrap,
} from './signal.mjs';

const LAYER_DEFAULTS = { at: 0, every: 0, over: 0, gain: 0, fall: 0, climb: 0, vary: 0, pan: 0, ease: 0, muffle: 0 };
/** Seconds over which a layer that fills a loop overlaps its own beginning. */
const OVERLAP = 0.25;
/** Seconds of silence before a sound, which keep the encoder's pre-echo off its first sample. */
const LEAD_IN = 0.006;

/** The settings of stroke number `index`: lists take turns, and ranges are drawn afresh. */
function strokeSettings(layer, index, random) {
  const values = { ...LAYER_DEFAULTS, ...INSTRUMENTS.get(layer.instrument).defaults };
  for (const [key, choices] of Object.entries(layer.settings)) {
    const { text, points, from, to } = choices[index % choices.length];
    values[key] = text ?? points ?? from + (to - from) * random();
  }
  const semitones = values.climb * index + values.vary * (random() * 2 - 1);
  return {
    ...values,
    pitch: glide([values.pitch].flat().map((hertz) => hertz * 2 ** (semitones / 12))),
    at: values.at + values.every * index + values.over * random(),
    gain: values.gain - values.fall * index,
  };
}

/** Fades the two ends of a steady signal so that, laid over each other, they keep its power. */
function overlapEnds(signal, length) {
  const count = signal.length - length;
  let [together, apart] = [0, 1e-12];
  for (let i = 0; i < count; i++) {
    together += 2 * signal[i] * signal[length + i];
    apart += signal[i] ** 2 + signal[length + i] ** 2;
  }
  const likeness = Math.max(together / apart, 0);
  for (let i = 0; i < count; i++) {
    const [rising, falling] = [i / count, 1 - i / count];
    const power = Math.sqrt(rising ** 2 + falling ** 2 + 2 * likeness * rising * falling);
    signal[i] *= rising / power;
    signal[length + i] *= falling / power;
  }
  return signal;
}

/** Every stroke comes out equally strong before its gain, whatever the instrument, so gains can be compared. */
function playLayer(layer, loop, random) {
  const { times, at, every, over, len, pitch, say } = layer.settings;
  const fillsLoop = loop > 0 && !(times || at || every || over || len);
  const count = times?.[0].from ?? Math.max(...[at, pitch, say].map((choices) => choices?.length ?? 1));
  return Array.from({ length: count }, (_, index) => {
    const settings = strokeSettings(layer, index, random);
    if (fillsLoop) settings.len = loop + OVERLAP;
    let signal = INSTRUMENTS.get(layer.instrument).play(settings, random);
    if (settings.muffle) signal = filtered(signal, 'low', settings.muffle);
    const gain = fromDecibels(settings.gain) / (strongestRms(signal, fillsLoop ? loop : 0.05) || 1);
    if (fillsLoop) overlapEnds(signal, samplesIn(loop));
    else fade(signal, Math.max(settings.ease, 0.0005), Math.max(settings.ease, 0.005));
    return { signal, gain, pan: settings.pan, start: samplesIn(LEAD_IN + settings.at) };
  });
}

export function renderEffect(recipe) {
  const { level, span, channels } = FAMILIES[recipe.family];
  const strokes = recipe.layers.flatMap((layer, n) => playLayer(layer, recipe.loop, randomFrom(`${recipe.name} ${n}`)));
  const end = strokes.reduce((latest, { start, signal }) => Math.max(latest, start + signal.length), 0);
  const sound = Array.from({ length: channels }, (_, ear) => {
    const dry = new Float32Array(end + samplesIn(recipe.ring + 0.1));
    for (const { signal, gain, pan, start } of strokes) {
      mixInto(dry, signal, start, gain * (channels === 1 ? 1 : Math.sqrt(ear ? 1 + pan : 1 - pan)));
    }
    const mix = filtered(mixInto(dry, reverberation(dry, recipe.ring, ear), 0, recipe.room), 'high', 40);
    return recipe.loop ? wrap(mix, samplesIn(recipe.loop)) : mix;
  });
  return levelled(recipe.loop ? sound : trimmed(sound), level + recipe.gain, span);
}
