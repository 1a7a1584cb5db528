// The faults that the build refuses in a sound.
import { fromDecibels, peakOf, samplesIn, toDecibels } from './signal.mjs';

const SILENCE = fromDecibels(-50);
const CEILING = 0.99;
/** A step smaller than this cannot be heard as a click. */
const AUDIBLE_STEP = 0.01;
/** How much sharper than anything near it the bend at a seam may be. */
const SEAM_TOLERANCE = 2;

/** Whether the signal bends more sharply from its end to its start than it does anywhere near them. */
function clicksAtSeam(signal) {
  const bend = (i) => Math.abs(signal.at(i - 1) - 2 * signal.at(i) + signal.at(i + 1));
  const reach = Math.min(samplesIn(0.005), signal.length - 2);
  let nearby = 0;
  for (let i = 1; i < reach; i++) nearby = Math.max(nearby, bend(i), bend(-1 - i));
  return Math.max(bend(-1), bend(0)) > Math.max(AUDIBLE_STEP, SEAM_TOLERANCE * nearby);
}

/** What is wrong with a sound, or null. */
export function faultOf(sound, loops) {
  const peak = Math.max(...sound.map(peakOf));
  if (Number.isNaN(peak)) return 'has samples that are not numbers';
  if (peak < SILENCE) return 'is silent';
  if (peak > CEILING) return `clips: lower its gain by ${(toDecibels(peak / CEILING) + 0.1).toFixed(1)} dB or more`;
  if (loops) return sound.some(clicksAtSeam) ? 'clicks at the seam of its loop' : null;
  if (sound.some((signal) => Math.abs(signal[0]) > AUDIBLE_STEP)) return 'clicks at its start';
  if (sound.some((signal) => Math.abs(signal.at(-1)) > AUDIBLE_STEP)) return 'clicks at its end';
  return null;
}
