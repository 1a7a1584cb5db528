// Things that are hit, plucked or broken.
import { breath, decay, fade, filter, generate, mixInto, oscillator, samplesIn } from '../signal.mjs';

/**
 * A body that rings in `modes`, each [pitch ratio, strength, how much faster it dies than the lowest].
 * `knock` is the noise of the blow itself, and `irregular` how much one such body differs from the next.
 */
function modal({ pitch, len, modes, knock, irregular = 0 }) {
  return {
    defaults: { pitch, len, hard: 0.5 },
    play(p, random) {
      const noise = breath(0.9, random);
      const blowPitch = Math.min(p.pitch(0) * (2 + 3 * p.hard), 4000);
      const signal = generate(p.len, (time) => noise(blowPitch) * knock * p.hard * Math.exp(-time / 0.007));
      for (const [ratio, strength, haste] of modes) {
        const tone = oscillator();
        const tuning = ratio * (1 + irregular * (random() - 0.5) * Math.min(ratio - 1, 1));
        const gain = strength * ratio ** (1.6 * (p.hard - 0.6));
        if (tuning * p.pitch(0) > 11000) continue;
        mixInto(signal, generate(p.len, (_, u) => tone(p.pitch(u) * tuning) * decay(u * haste)), 0, gain);
      }
      return fade(signal, 0.001, p.len / 4);
    },
  };
}

export const wood = modal({
  pitch: 400, len: 0.12, knock: 2, irregular: 0.12,
  modes: [[1, 1, 1], [1.58, 0.6, 1.3], [2.57, 0.55, 1.8], [3.9, 0.3, 2.6], [5.4, 0.2, 3.5]],
});

export const stone = modal({
  pitch: 600, len: 0.08, knock: 5, irregular: 0.3,
  modes: [[1, 0.8, 1], [1.37, 0.8, 1.2], [1.83, 0.7, 1.4], [2.41, 0.6, 1.7], [3.2, 0.5, 2], [4.3, 0.35, 2.6]],
});

export const metal = modal({
  pitch: 700, len: 0.4, knock: 1.5, irregular: 0.1,
  modes: [[1, 1, 1], [1.012, 0.5, 1], [1.59, 0.7, 1.1], [2.14, 0.6, 1.3], [2.92, 0.5, 1.5], [4.06, 0.35, 2], [5.6, 0.2, 2.6]],
});

export const bell = modal({
  pitch: 1047, len: 0.9, knock: 0.2,
  modes: [[1, 1, 1], [1.003, 0.3, 1], [2, 0.25, 1.6], [2.76, 0.22, 2.4], [5.4, 0.1, 5]],
});

export const marimba = modal({ pitch: 523, len: 0.35, knock: 0.5, modes: [[1, 1, 1], [4, 0.35, 3.5], [9.8, 0.1, 8]] });

export const drum = modal({
  pitch: 140, len: 0.3, knock: 2.5, irregular: 0.04,
  modes: [[1, 1, 1], [1.59, 0.6, 1.6], [2.14, 0.45, 2.2], [2.65, 0.3, 3], [3.5, 0.2, 4]],
});

export const string = modal({
  pitch: 330, len: 0.6, knock: 0.6,
  modes: [1, 2, 3, 4, 5, 6, 7, 8].map((n) => [n * (1 + 0.0004 * n * n), Math.abs(Math.sin(n * 0.7)) / n, n ** 0.6]),
});

/** Something soft and heavy landing. The overtones let a phone's speaker carry it. */
export const thud = {
  defaults: { pitch: 110, len: 0.18 },
  play(p, random) {
    const [tone, noise] = [oscillator([1, 0.45, 0.2]), breath(0.7, random)];
    const sample = (_, u) => tone(p.pitch(u) * (1 + decay(u * 2))) * decay(u) + noise(p.pitch(u) * 4) * decay(u * 1.6);
    return fade(generate(p.len, sample), 0.003, p.len / 4);
  },
};

/** A rubbery twang, whose pitch shivers `rate` times a second. */
export const spring = {
  defaults: { pitch: 220, len: 0.5, rate: 16, depth: 0.2 },
  play(p) {
    const [tone, shiver, mouth] = [oscillator([1, 0.6, 0.4, 0.28, 0.18, 0.1]), oscillator(), filter('low', 2.5)];
    const signal = generate(p.len, (_, u) => {
      const swing = shiver(p.rate) * decay(u / 3);
      return mouth(tone(p.pitch(u) * (1 + p.depth * swing)), p.pitch(u) * (3 + 1.5 * swing)) * decay(u * 0.7);
    });
    return fade(signal, 0.004, p.len / 3);
  },
};

/** A burst of small snaps that thins out: splinters, gravel, a bite of apple. */
export const crunch = {
  defaults: { pitch: 1200, len: 0.25, rate: 120 },
  play(p, random) {
    const signal = new Float32Array(samplesIn(p.len + 0.03));
    for (let n = 0; n < p.rate * p.len; n++) {
      const when = n && random() ** 1.6;
      const [noise, pitch] = [breath(3, random), p.pitch(when) * 2 ** (random() * 2 - 1)];
      const snap = fade(generate(0.012 + 0.016 * random(), (_, u) => noise(pitch) * decay(u)), 0.0007, 0.003);
      mixInto(signal, snap, samplesIn(when * p.len), (0.3 + 0.7 * random()) * decay(when / 2));
    }
    return signal;
  },
};

/** A footfall: the heel, then the toe, with `grit` of the ground in it. */
export const step = {
  defaults: { pitch: 180, len: 0.12, grit: 0.4 },
  play(p, random) {
    const signal = thud.play(p, random);
    mixInto(signal, thud.play({ pitch: (u) => p.pitch(u) * 1.4, len: p.len / 2 }, random), samplesIn(p.len / 3), 0.35);
    return mixInto(signal, crunch.play({ pitch: () => 1500, len: p.len / 2, rate: 200 }, random), 0, p.grit);
  },
};
