// The outside programs of the sound build, and the raw audio that goes to and from them.
import { spawnSync } from 'node:child_process';
import { RATE } from './signal.mjs';

/** Something wrong with a sound, at `line` of its source if that is known. */
export class SoundFault extends Error {
  constructor(reason, line) {
    super(reason);
    this.line = line;
  }
}

/** Runs a program to its end and gives what it printed. */
export function run(program, args, input) {
  const { error, status, stdout, stderr } = spawnSync(program, args, { input, maxBuffer: 1 << 30 });
  if (error?.code === 'ENOENT') throw new SoundFault(`${program} is not installed: run scripts/setup`);
  if (error || status !== 0) throw new SoundFault(`${program} failed: ${error?.message ?? `${stderr}`.trim()}`);
  return stdout;
}

/** Splits interleaved samples into a signal for each channel. */
export function deinterleave(count, channels, sampleAt) {
  return Array.from({ length: channels }, (_, channel) =>
    new Float32Array(count / channels).map((_, i) => sampleAt(i * channels + channel)));
}

export function encodeOgg(sound, quality) {
  const pcm = Buffer.alloc(2 * sound.length * sound[0].length);
  sound.forEach((signal, channel) =>
    signal.forEach((sample, i) => pcm.writeInt16LE(Math.round(sample * 32767), 2 * (i * sound.length + channel))));
  const format = ['--raw', `--raw-chan=${sound.length}`, `--raw-rate=${RATE}`];
  return run('oggenc', ['--quiet', ...format, `--quality=${quality}`, '--serial=1', '-'], pcm);
}

export function decodeOgg(ogg, channels) {
  const pcm = run('oggdec', ['--quiet', '--raw', '--output=-', '-'], ogg);
  return deinterleave(pcm.length / 2, channels, (i) => pcm.readInt16LE(2 * i) / 32768);
}

/** The length of an Ogg Vorbis file: its last page holds the count of samples. */
export const secondsOfOgg = (ogg) => Number(ogg.readBigInt64LE(ogg.lastIndexOf('OggS\0') + 6)) / RATE;
