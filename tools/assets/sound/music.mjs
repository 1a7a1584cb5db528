// Plays a tune: ABC notation to MIDI, and MIDI through the soundfont.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { deinterleave, run, SoundFault } from './programs.mjs';
import { fade, filtered, levelled, RATE, samplesIn, trimmed, wrap } from './signal.mjs';

export const MUSIC = { level: -24, span: 3, quality: 1 };

const SOUNDFONT = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3';
const SYNTH_SETTINGS = [
  'synth.dynamic-sample-loading=1', 'synth.chorus.active=0',
  'synth.reverb.room-size=0.55', 'synth.reverb.damp=0.4', 'synth.reverb.width=0.9', 'synth.reverb.level=0.7',
];

export const tuneLoops = (abc) => /^%%loop\b/m.test(abc);

/** The tempo changes of one MIDI track, and the tick at which it ends. */
function readTrack(bytes) {
  const tempos = [];
  let [at, tick, status] = [0, 0, 0];
  const readCount = () => {
    let count = 0;
    do count = count * 128 + (bytes[at] & 0x7f);
    while (bytes[at++] & 0x80);
    return count;
  };
  while (at < bytes.length) {
    tick += readCount();
    if (bytes[at] & 0x80) status = bytes[at++];
    if (status < 0xf0) {
      at += status >= 0xc0 && status < 0xe0 ? 1 : 2;
      continue;
    }
    const isTempo = status === 0xff && bytes[at++] === 0x51;
    const size = readCount();
    if (isTempo) tempos.push(bytes.readUIntBE(at, size) / 1e6);
    at += size;
  }
  return { tempos, end: tick };
}

/** The written length of a looping tune in seconds, without the ringing of its last notes. */
function loopSeconds(midi) {
  const tracks = [];
  for (let at = 14; at < midi.length; at += 8 + midi.readUInt32BE(at + 4)) {
    tracks.push(readTrack(midi.subarray(at + 8, at + 8 + midi.readUInt32BE(at + 4))));
  }
  const tempos = new Set(tracks.flatMap((track) => track.tempos));
  if (tempos.size !== 1) throw new SoundFault('a looping tune must keep one tempo');
  // abc2midi ends each track a few ticks late, so round to a quaver.
  const quavers = Math.round((2 * Math.max(...tracks.map((track) => track.end))) / midi.readUInt16BE(12));
  return (quavers / 2) * [...tempos][0];
}

/** abc2midi carries on after a bar of the wrong length, which would put the voices out of step: refuse it. */
function writeMidi(abc, folder) {
  const [source, midi] = [path.join(folder, 'tune.abc'), path.join(folder, 'tune.mid')];
  fs.writeFileSync(source, abc);
  const complaint = /^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*)/m.exec(run('abc2midi', [source, '-o', midi]));
  if (complaint) throw new SoundFault(complaint[2].trim(), Number(complaint[1]) || undefined);
  if (!fs.existsSync(midi)) throw new SoundFault('holds no tune');
  return midi;
}

function synthesise(midi, folder) {
  if (!fs.existsSync(SOUNDFONT)) throw new SoundFault('the soundfont is not installed: run scripts/setup');
  const raw = path.join(folder, 'tune.raw');
  const settings = SYNTH_SETTINGS.flatMap((setting) => ['-o', setting]);
  run('fluidsynth', ['-niq', '-r', `${RATE}`, '-T', 'raw', '-O', 'float', '-F', raw, ...settings, SOUNDFONT, midi]);
  const pcm = fs.readFileSync(raw);
  return deinterleave(pcm.length / 4, 2, (i) => pcm.readFloatLE(4 * i));
}

export function renderTune(abc) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-tune-'));
  try {
    const midi = writeMidi(abc, folder);
    const played = synthesise(midi, folder).map((signal) => fade(filtered(signal, 'high', 40), 0.004, 0.4));
    const length = tuneLoops(abc) && samplesIn(loopSeconds(fs.readFileSync(midi)));
    return levelled(length ? played.map((signal) => wrap(signal, length)) : trimmed(played), MUSIC.level, MUSIC.span);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}
