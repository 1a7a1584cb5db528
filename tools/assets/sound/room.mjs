import { filtered, RATE } from './signal.mjs';

/** Delays in samples, for the left and the right ear. None shares a factor, so echoes never pile up. */
const WALLS = [
  [743, 1013, 1277, 1559, 1867, 2129, 2459, 2801],
  [811, 977, 1321, 1493, 1931, 2207, 2381, 2887],
];
const ABSORPTION = 0.4;

/** The reverberation alone of a room that rings for `seconds`: delay lines that all feed one another. */
export function reverberation(signal, seconds, ear) {
  const lines = WALLS[ear].map((length) => ({
    memory: new Float32Array(length),
    gain: 0.001 ** (length / RATE / seconds),
    heard: 0,
  }));
  return filtered(signal, 'high', 180).map((input, i) => {
    let [sum, output, sign] = [0, 0, 1];
    for (const line of lines) {
      line.heard += (line.memory[i % line.memory.length] * line.gain - line.heard) * (1 - ABSORPTION);
      sum += line.heard;
      output += line.heard * (sign = -sign);
    }
    for (const line of lines) line.memory[i % line.memory.length] = input + line.heard - (2 * sum) / lines.length;
    return output / Math.sqrt(lines.length);
  });
}
