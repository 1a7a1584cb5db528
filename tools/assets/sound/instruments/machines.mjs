// Motors and the voices of toys.
import { breath, decay, fade, generate, oscillator } from '../signal.mjs';

/** A motor that hums at `pitch` and chugs `rate` times a second; `depth` 0 is a servo, 1 an old engine. */
export const motor = {
  defaults: { pitch: 90, len: 1, rate: 12, depth: 0.4, grit: 0.3 },
  play(p, random) {
    const hum = oscillator([0.7, 1, 0.6, 0.5, 0.25, 0.28, 0.1, 0.12, 0.04, 0.05]);
    const [piston, noise] = [oscillator(), breath(1.5, random)];
    return generate(p.len, (_, u) => {
      const pitch = p.pitch(u);
      const stroke = ((1 + piston((p.rate * pitch) / p.pitch(0))) / 2) ** 2;
      return (hum(pitch) + 3 * p.grit * noise(pitch * 6)) * (1 - p.depth + p.depth * stroke);
    });
  },
};

/** The hollow, rounded note of a toy or a robot, warbling `rate` times a second. */
export const toy = {
  defaults: { pitch: 880, len: 0.12, rate: 20, depth: 0 },
  play(p) {
    const [tone, edge, warble] = [oscillator([1, 0.1]), oscillator([0, 0, 0.3, 0, 0.1]), oscillator()];
    const signal = generate(p.len, (_, u) => {
      const pitch = p.pitch(u) * (1 + p.depth * warble(p.rate));
      return (tone(pitch) + edge(pitch) * decay(u / 2)) * decay(u / 4);
    });
    return fade(signal, 0.005, p.len / 3);
  },
};
