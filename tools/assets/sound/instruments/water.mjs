// Water is bubbles: each rings at a pitch that rises as it nears the surface.
import { breath, decay, fade, generate, mixInto, oscillator, samplesIn, smoothStep, swell } from '../signal.mjs';

function ringBubble(pitch, seconds, rise) {
  const tone = oscillator();
  return fade(generate(seconds, (_, u) => tone(pitch * (1 + rise * u)) * decay(u)), 0.0015, seconds / 4);
}

/** Adds `count` bubbles within `octaves` of `pitch`; `timing` draws the progress at which one starts. */
function addBubbles(signal, { count, pitch, octaves, timing, gain }, random) {
  for (let n = 0; n < count; n++) {
    const when = timing();
    const size = 2 ** ((random() * 2 - 1) * octaves);
    const ring = ringBubble(pitch(when) / size, Math.min(0.12, (35 * size) / pitch(when)), 0.2 + 0.6 * random());
    mixInto(signal, ring, Math.floor(when * signal.length), gain(when) * random() ** 2 * Math.sqrt(size));
  }
  return signal;
}

export const bubble = {
  defaults: { pitch: 500, len: 0.1, rise: 1 },
  play: (p) => ringBubble(p.pitch(0), p.len, p.rise),
};

/** The slap, the spray, and the drops falling back. */
export const splash = {
  defaults: { pitch: 1000, len: 0.7 },
  play(p, random) {
    const [slap, spray] = [breath(0.8, random), breath(0.8, random)];
    const signal = generate(p.len, (time, u) => {
      const rise = smoothStep(time / 0.06);
      return slap(p.pitch(u) * 0.6) * Math.exp(-time / 0.035) + spray(p.pitch(u) * (2.2 - u)) * rise * decay(u * 0.9);
    });
    const drops = { count: 110 * p.len, pitch: p.pitch, octaves: 1.2, timing: () => 0.04 + 0.85 * random() ** 1.4 };
    addBubbles(signal, { ...drops, gain: (when) => 1.3 * decay(when / 2) }, random);
    mixInto(signal, ringBubble(p.pitch(0) / 5, Math.min(0.2, p.len / 2), 1.2), samplesIn(0.025), 1.1);
    return fade(signal, 0.003, p.len / 4);
  },
};

/** Running water: `rate` bubbles a second over a `rush` of foam. */
export const stream = {
  defaults: { pitch: 900, len: 2, rate: 200, rush: 0.2 },
  play(p, random) {
    const foam = breath(0.7, random);
    const signal = generate(p.len, (_, u) => foam(p.pitch(u)) * p.rush);
    return addBubbles(signal, { count: p.rate * p.len, pitch: p.pitch, octaves: 1.3, timing: random, gain: () => 1 }, random);
  },
};

/** One wave: it gathers, breaks, and fizzes back down the sand. */
export const wave = {
  defaults: { pitch: 500, len: 6 },
  play(p, random) {
    const [body, foam] = [breath(0.6, random), breath(0.7, random)];
    const signal = generate(p.len, (_, u) => {
      const height = swell(u, 0.3);
      return body(p.pitch(u) * (0.45 + 0.8 * height)) * height + 0.3 * foam(p.pitch(u) * (4.5 - 2 * u)) * swell(u, 0.48);
    });
    const fizz = { count: 60 * p.len, pitch: (u) => p.pitch(u) * 3, octaves: 1, timing: random };
    return addBubbles(signal, { ...fizz, gain: (when) => 0.3 * swell(when, 0.55) }, random);
  },
};
