// Moving air, and things that rub.
import { breath, decay, fade, filter, generate, oscillator, RATE, swell, wander } from '../signal.mjs';

/** Something passing through the air, nearest at progress `peak`. */
export const whoosh = {
  defaults: { pitch: 700, len: 0.3, peak: 0.4, focus: 2.5 },
  play(p, random) {
    const noise = breath(p.focus, random);
    return generate(p.len, (_, u) => noise(p.pitch(u)) * swell(u, p.peak));
  },
};

/** A sudden puff that dies away: a cork, a popgun, a cloud of dust. */
export const puff = {
  defaults: { pitch: 600, len: 0.2, focus: 1 },
  play(p, random) {
    const noise = breath(p.focus, random);
    return fade(generate(p.len, (_, u) => noise(p.pitch(u)) * decay(u)), 0.002, p.len / 4);
  },
};

/** Wind that gusts `rate` times a second, rising in pitch as it does. Pitched low it is a rumble. */
export const wind = {
  defaults: { pitch: 400, len: 2, rate: 0.4, depth: 0.6, focus: 1.5 },
  play(p, random) {
    const [noise, gusts] = [breath(p.focus, random), wander(p.rate, random)];
    return generate(p.len, (time, u) => {
      const gust = gusts(time) * p.depth;
      return noise(p.pitch(u) * (1 + 0.4 * gust)) * (1 + gust);
    });
  },
};

/** Leaves, cloth, paper or sliding stone: noise in `rate` grains a second. */
export const rustle = {
  defaults: { pitch: 2000, len: 0.4, rate: 60 },
  play(p, random) {
    const [noise, grains] = [breath(1.2, random), wander(p.rate, random)];
    return generate(p.len, (time, u) => noise(p.pitch(u)) * (0.15 + ((grains(time) + 1) / 2) ** 3));
  },
};

/** Wood or rope under strain. It slips `pitch` times a second, and each slip rings a body at `body` Hz. */
export const creak = {
  defaults: { pitch: 60, len: 0.4, body: 600 },
  play(p, random) {
    const modes = [1, 1.52, 2.3].map((ratio) => ({ ratio, ring: filter('band', 12) }));
    const [unevenness, soften] = [wander(25, random), filter('low')];
    let strain = 0;
    return generate(p.len, (time, u) => {
      strain += (p.pitch(u) * (1 + 0.15 * unevenness(time))) / RATE;
      const slip = strain >= 1 ? 0.6 + 0.4 * random() : 0;
      strain %= 1;
      const rung = modes.reduce((sum, { ratio, ring }) => sum + ring(slip, p.body * ratio) / ratio, 0);
      return soften(rung, p.body * 3) * Math.sqrt(swell(u, 0.4));
    });
  },
};

/** A slide whistle or a small flute. */
export const whistle = {
  defaults: { pitch: 900, len: 0.4, rate: 6, depth: 0.008 },
  play(p, random) {
    const [tone, vibrato, noise] = [oscillator([1, 0.12, 0.06]), oscillator(), breath(9, random)];
    const sample = (_, u) => tone(p.pitch(u) * (1 + p.depth * vibrato(p.rate))) + 0.15 * noise(p.pitch(u));
    return fade(generate(p.len, sample), Math.min(0.03, p.len / 4), p.len / 3);
  },
};
