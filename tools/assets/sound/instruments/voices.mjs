// Creatures: a formant voice that speaks a small alphabet, a crowd of such voices, and birds.
import { breath, fade, generate, glide, oscillator, RATE, swell, wander } from '../signal.mjs';

/** Each letter: its three formants in Hz, how much voice and breath it has, and its share of the time. */
const letter = (formants, voiced, breathed, share, hiss) => ({ formants, voiced, breathed, share, hiss });
const ALPHABET = {
  a: letter([800, 1250, 2700], 1, 0, 1),
  e: letter([520, 1900, 2600], 0.9, 0, 1),
  i: letter([310, 2300, 3000], 0.8, 0, 1),
  o: letter([500, 850, 2600], 1, 0, 1),
  u: letter([330, 720, 2400], 0.85, 0, 1),
  w: letter([290, 600, 2300], 0.5, 0, 0.45),
  y: letter([270, 2350, 3100], 0.55, 0, 0.4),
  l: letter([350, 1150, 2800], 0.55, 0, 0.35),
  r: letter([420, 1200, 1600], 0.65, 0, 0.5),
  m: letter([240, 400, 900], 0.45, 0, 0.6),
  n: letter([260, 450, 1700], 0.45, 0, 0.5),
  b: letter([200, 700, 2200], 0.08, 0, 0.3),
  d: letter([220, 1700, 2600], 0.08, 0, 0.3),
  g: letter([220, 1900, 2200], 0.08, 0.1, 0.3),
  h: letter(null, 0, 0.35, 0.45),
  p: letter(null, 0, 0.2, 0.25, 700),
  t: letter(null, 0, 0.25, 0.25, 3000),
  k: letter(null, 0, 0.35, 0.25, 1700),
  f: letter(null, 0, 0.25, 0.5, 1400),
  s: letter(null, 0, 0.25, 0.6, 3400),
  '-': letter(null, 0, 0, 0.45),
};
const FORMANT_STRENGTHS = [1, 0.6, 0.25];
const HIGHEST_HARMONIC_HZ = 5500;
const BLOCK = 32;
/** How much of the way to the next letter the mouth moves in a block: it arrives in about 40 ms. */
const AGILITY = 0.05;

/** The letters of `text` with the progress at which each ends. A breath takes the shape of what follows it. */
function spell(text) {
  const letters = [...text].map((key) => ALPHABET[key]);
  const total = letters.reduce((sum, { share }) => sum + share, 0);
  let end = 0;
  return letters.map((entry, i) => ({
    ...entry,
    formants: (letters.slice(i).find((next) => next.formants) ?? ALPHABET.u).formants,
    end: (end += entry.share / total),
  }));
}

/** Sets the harmonics that a mouth lets through, at constant energy so that no pitch falls between formants. */
function shapeHarmonics(harmonics, pitch, formants) {
  let energy = 0;
  for (let n = 0; n < harmonics.length; n++) {
    const hertz = (n + 1) * pitch;
    let strength = 0.3 / (n + 1) ** 2;
    for (let k = 0; k < formants.length; k++) {
      const width = 50 + 0.04 * formants[k] + 0.15 * pitch;
      strength += FORMANT_STRENGTHS[k] / (1 + ((hertz - formants[k]) / width) ** 2);
    }
    harmonics[n] = strength / (n + 1) ** 0.4 / (1 + (hertz / 3800) ** 6);
    energy += harmonics[n] ** 2;
  }
  for (let n = 0; n < harmonics.length; n++) harmonics[n] /= Math.sqrt(energy);
}

/** Says `say`. A `mouth` above 1 is smaller than a grown person's; `rough` growls; `depth` is vibrato. */
export const voice = {
  defaults: { say: 'a', pitch: 300, len: 0.3, mouth: 1, rough: 0, rate: 7, depth: 0.01 },
  alphabet: Object.keys(ALPHABET).join(''),
  play(p, random) {
    const letters = spell(p.say);
    const lowest = Math.min(...[0, 0.25, 0.5, 0.75, 1].map(p.pitch));
    const harmonics = new Float64Array(Math.ceil(HIGHEST_HARMONIC_HZ / lowest));
    const [cords, vibrato, noise] = [oscillator(harmonics), oscillator(), breath(2, random)];
    const [jitter, growl] = [wander(30, random), wander(110, random)];
    const formants = letters[0].formants.map((hertz) => hertz * p.mouth);
    let [i, voiced, breathed, hiss, current] = [0, 0, 0, letters[0].hiss ?? formants[1], letters[0]];
    const signal = generate(p.len, (time, u) => {
      const pitch = p.pitch(u) * (1 + p.depth * vibrato(p.rate) + (0.008 + 0.05 * p.rough) * jitter(time));
      if (i++ % BLOCK === 0) {
        current = letters.find(({ end }) => u < end) ?? current;
        current.formants.forEach((hertz, k) => (formants[k] += (hertz * p.mouth - formants[k]) * AGILITY));
        hiss += ((current.hiss ?? formants[1]) - hiss) * 2 * AGILITY;
        shapeHarmonics(harmonics, pitch, formants);
      }
      voiced += (current.voiced - voiced) / (0.009 * RATE);
      breathed += (current.breathed + 0.04 * current.voiced - breathed) / (0.006 * RATE);
      return (cords(pitch) * voiced * (1 + p.rough * growl(time)) + noise(hiss) * breathed) * (1 - 0.35 * u);
    });
    return fade(signal, 0.004, Math.min(0.12, p.len / 4));
  },
};

/** One phrase of small talk in no language, at `rate` syllables a second. Scatter many for a crowd. */
export const chatter = {
  defaults: { pitch: 180, len: 1, mouth: 1, rate: 5.5 },
  play(p, random) {
    const pick = (choices) => choices[Math.floor(random() * choices.length)];
    const syllables = Array.from({ length: Math.ceil(p.len * p.rate) }, () => pick('bdgmnlwyhkt') + pick('aaeioou'));
    const lilt = glide([...syllables.map(() => 2 ** (0.45 * (random() - 0.4))), 0.88]);
    const pitch = (u) => p.pitch(u) * lilt(u);
    return voice.play({ ...voice.defaults, say: syllables.join(''), pitch, len: p.len, mouth: p.mouth }, random);
  },
};

/** One note of a bird or an insect, trilled `rate` times a second. `reedy` turns a finch into a gull. */
export const bird = {
  defaults: { pitch: 2800, len: 0.12, rate: 30, depth: 0, reedy: 0.05 },
  play(p) {
    const [tone, trill] = [oscillator([1, p.reedy, p.reedy * 0.6, p.reedy * 0.2]), oscillator()];
    return generate(p.len, (_, u) => {
      const flutter = p.depth * trill(p.rate);
      return tone(p.pitch(u) * (1 + 0.12 * flutter)) * (1 + flutter) * Math.sqrt(swell(u, 0.3));
    });
  },
};
