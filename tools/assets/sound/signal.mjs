// What every instrument is made of: curves, envelopes, filters, chance, and the measure of loudness.
// A signal is a Float32Array at RATE, full scale 1; a sound is an array of one or two signals.

export const RATE = 44100;
export const TAU = 2 * Math.PI;

export const samplesIn = (seconds) => Math.round(seconds * RATE);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);
export const toDecibels = (gain) => 20 * Math.log10(gain);
export const smoothStep = (x) => (x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x));

/** Numbers in [0, 1) that depend on `seed` alone, so that a recipe always gives the same sound. */
export function randomFrom(seed) {
  let state = [...seed].reduce((hash, letter) => Math.imul(hash ^ letter.charCodeAt(0), 16777619), 2166136261);
  return () => {
    state = (state + 0x9e3779b9) | 0;
    let mixed = Math.imul(state ^ (state >>> 16), 0x21f0aaad);
    mixed = Math.imul(mixed ^ (mixed >>> 15), 0x735a2d97);
    return ((mixed ^ (mixed >>> 15)) >>> 0) / 2 ** 32;
  };
}

/** A signal from `sample(time in seconds, progress from 0 to 1)`, called in order. */
export function generate(seconds, sample) {
  const signal = new Float32Array(samplesIn(seconds));
  for (let i = 0; i < signal.length; i++) signal[i] = sample(i / RATE, i / signal.length);
  return signal;
}

/** The pitch, as a function of progress, that glides through evenly spaced `points`. */
export function glide(points) {
  if (points.length === 1) return () => points[0];
  return (progress) => {
    const place = Math.min(progress, 1) * (points.length - 1);
    const from = Math.min(Math.floor(place), points.length - 2);
    return points[from] * (points[from + 1] / points[from]) ** smoothStep(place - from);
  };
}

/** Rises from silence to 1 at progress `peak`, and falls back. */
export const swell = (progress, peak) =>
  smoothStep(progress < peak ? progress / peak : (1 - progress) / (1 - peak)) ** 1.5;

/** Dies away to a hundredth by the end. */
export const decay = (progress) => Math.exp(-4.6 * progress);

/** A function of time that wanders smoothly between -1 and 1, turning `rate` times a second. */
export function wander(rate, random) {
  const points = [];
  return (time) => {
    const index = Math.floor(time * rate);
    while (points.length < index + 2) points.push(random() * 2 - 1);
    return points[index] + (points[index + 1] - points[index]) * smoothStep(time * rate - index);
  };
}

/** Each call steps one sample at the given pitch, and sums harmonics of the given strengths. */
export function oscillator(harmonics = [1]) {
  let phase = 0;
  return (pitch) => {
    phase += (TAU * pitch) / RATE;
    const twiceCosine = 2 * Math.cos(phase);
    let [sum, previous, current] = [0, 0, Math.sin(phase)];
    for (let n = 0; n < harmonics.length && (n + 1) * pitch < RATE / 2; n++) {
      sum += harmonics[n] * current;
      const next = twiceCosine * current - previous;
      previous = current;
      current = next;
    }
    return sum;
  };
}

/** A two-pole filter whose pitch may move. `mode` is "low", "band" or "high". */
export function filter(mode, resonance = 0.707) {
  const damping = 1 / resonance;
  let [first, second, tuned, g] = [0, 0, 0, 0];
  return (input, pitch) => {
    if (pitch !== tuned) g = Math.tan((Math.PI * Math.min((tuned = pitch), 18000)) / RATE);
    const band = (first + g * (input - second)) / (1 + g * (g + damping));
    const low = second + g * band;
    first = 2 * band - first;
    second = 2 * low - second;
    return mode === 'low' ? low : mode === 'band' ? band * damping : input - damping * band - low;
  };
}

export function filtered(signal, mode, pitch) {
  const step = filter(mode);
  return signal.map((sample) => step(sample, pitch));
}

/** Noise round a moving pitch, with its hiss taken off. */
export function breath(resonance, random) {
  const [band, low] = [filter('band', resonance), filter('low')];
  return (pitch) => low(band(random() * 2 - 1, pitch), pitch * 2.2) * Math.sqrt((resonance * 8000) / pitch);
}

/** Adds `signal` to `target` from sample `start`; what does not fit is dropped. */
export function mixInto(target, signal, start = 0, gain = 1) {
  const count = Math.min(signal.length, target.length - start);
  for (let i = 0; i < count; i++) target[start + i] += signal[i] * gain;
  return target;
}

/** Fades both ends in place. */
export function fade(signal, inSeconds, outSeconds) {
  const [rise, fall] = [inSeconds, outSeconds].map((seconds) => Math.min(samplesIn(seconds), signal.length));
  for (let i = 0; i < rise; i++) signal[i] *= smoothStep(i / rise);
  for (let i = 0; i < fall; i++) signal[signal.length - 1 - i] *= smoothStep(i / fall);
  return signal;
}

/** Wraps whatever rings on beyond `length` samples round to the start, which makes a seamless loop. */
export function wrap(signal, length) {
  const loop = new Float32Array(length);
  for (let i = 0; i < signal.length; i++) loop[i % length] += signal[i];
  return loop;
}

export function peakOf(signal) {
  let peak = 0;
  for (let i = 0; i < signal.length; i++) peak = Math.max(peak, Math.abs(signal[i]));
  return peak;
}

/** The RMS of the loudest stretch of `seconds`. */
export function strongestRms(signal, seconds) {
  const span = samplesIn(seconds);
  let [energy, most] = [0, 0];
  for (let i = 0; i < signal.length; i++) {
    energy += signal[i] ** 2 - (i < span ? 0 : signal[i - span] ** 2);
    most = Math.max(most, energy);
  }
  return Math.sqrt(most / span);
}

/** Loudness in dB over the loudest `seconds`, weighted roughly as the ear does: less bass, more treble. */
export function loudness(sound, seconds) {
  const powers = sound.map((signal) => {
    const weighted = mixInto(filtered(signal, 'high', 90), filtered(signal, 'high', 1500), 0, 0.6);
    return strongestRms(weighted, seconds) ** 2;
  });
  return toDecibels(Math.sqrt(powers.reduce((a, b) => a + b) / powers.length));
}

/** The sound, scaled so that its loudest `seconds` measure `level` dB. Silence stays silent. */
export function levelled(sound, level, seconds) {
  const measured = loudness(sound, seconds);
  const gain = measured > -120 ? fromDecibels(level - measured) : 0;
  return sound.map((signal) => signal.map((sample) => sample * gain));
}

/** Cuts the sound where it has died away, and fades what is left of the tail. */
export function trimmed(sound) {
  const floor = Math.max(...sound.map(peakOf)) * fromDecibels(-50);
  let end = sound[0].length;
  while (end > 0 && sound.every((signal) => Math.abs(signal[end - 1]) <= floor)) end--;
  return sound.map((signal) => fade(signal.slice(0, end + samplesIn(0.02)), 0, 0.03));
}
