// Values over time. `time` is `{frames, period}`: the timeline's length, and that of a motion which repeats along it.
import { choice, fail, toNumber, words } from './xml.mjs';

/** In the order of engine::Easing. */
const EASINGS = ['linear', 'step', 'smooth', 'in', 'out', 'out3', 'smooth3', 'back', 'bounce', 'elastic', 'expo'];
const [LINEAR, STEP, SMOOTH] = [0, 1, 2];
/** Frames. A repeat begins this long before its first frame, after the end of the repeat before it. */
const JUMP = 0.01;

const cycleOf = (time) => time.period ?? time.frames;

/** A frame number, "end", or a percentage; 100% is the frame after the last, where a loop begins again. */
function toFrame(node, text, time) {
  if (text === 'end') return cycleOf(time);
  return text.endsWith('%') ? 1 + (toNumber(node, text.slice(0, -1)) / 100) * cycleOf(time) : toNumber(node, text);
}

function repeated(keys, period, phase, frames) {
  const all = [];
  const first = Math.floor((1 + phase - keys[0].frame) / period);
  for (let turn = first; keys[0].frame + turn * period - phase <= frames; turn++) {
    const copy = keys.map((key) => ({ ...key, frame: key.frame + turn * period - phase }));
    const last = all.at(-1);
    if (last?.frame > copy[0].frame - JUMP) {
      if (last.value === copy[0].value) copy.shift();
      else last.frame = copy[0].frame - JUMP;
    }
    all.push(...copy);
  }
  return all;
}

/** Splits "1:a 5:b ~3" into keys with their values as text, and the phase of its repeat (null without one). */
function parseKeys(node, text, time) {
  const tokens = words(text);
  const phase = tokens.at(-1)?.startsWith('~') ? toNumber(node, tokens.pop().slice(1) || '0') : null;
  const keys = tokens.map((token) => {
    const [, at, value] = /^([^:]+):(.+)$/.exec(token) ?? fail(node, `"${token}" is not a key: write frame:value`);
    return { frame: toFrame(node, at, time), value };
  });
  if (keys.some((key, i) => i && key.frame <= keys[i - 1].frame)) fail(node, `the keys of "${text}" are out of order`);
  if (keys.length < (phase === null ? 1 : 2)) fail(node, `"${text}" has too few keys`);
  return { keys, phase };
}

/** "a~b" swings there and back, "a..b" runs evenly; either may go on with "/period" and "+phase". */
function parseCycle(node, [, from, kind, to, length, phase = '0'], time) {
  const period = length ? toNumber(node, length) : cycleOf(time);
  if (period < 1) fail(node, 'a period is one frame at least');
  const key = (share, value, easing) => ({ frame: 1 + share * period, value: toNumber(node, value), easing });
  const keys =
    kind === '~'
      ? [key(0, from, STEP), key(0.5, to, SMOOTH), key(1, from, SMOOTH)]
      : [key(0, from, STEP), key(1, to, LINEAR)];
  return repeated(keys, period, toNumber(node, phase), time.frames);
}

/** The keys `{frame, value, easing}` of a number or a track. */
export function parseTrack(node, text, time) {
  const cycle = /^(-?[\d.]+?)(~|\.\.)(-?[\d.]+)(?:\/([\d.]+))?(?:\+(-?[\d.]+))?$/.exec(text.trim());
  if (cycle) return parseCycle(node, cycle, time);
  if (!text.includes(':')) return [{ frame: 1, value: toNumber(node, text), easing: STEP }];
  const { keys: written, phase } = parseKeys(node, text, time);
  const keys = written.map(({ frame, value: token }, i) => {
    const [value, easing = 'smooth'] = token.split('/');
    return { frame, value: toNumber(node, value), easing: i ? choice(node, easing, EASINGS) : STEP };
  });
  if (phase !== null) return repeated(keys, keys.at(-1).frame - keys[0].frame, phase, time.frames);
  if (!time.period || time.period >= time.frames) return keys;
  if (keys.at(-1).frame > time.period + 1) fail(node, `"${text}" is longer than its motion`);
  return repeated(keys[0].frame > 1 ? [{ ...keys[0], frame: 1 }, ...keys] : keys, time.period, 0, time.frames);
}

const wrapped = (frame, first, period) => first + ((((frame - first) % period) + period) % period);

/** For "a" or "1:a 40:b": a function from a frame to the name that holds on it. */
export function parseSwaps(node, text, time) {
  if (!text.includes(':')) return () => text.trim();
  const { keys, phase } = parseKeys(node, text, time);
  return (frame) => {
    const at =
      phase === null
        ? wrapped(frame, 1, cycleOf(time))
        : wrapped(frame + phase, keys[0].frame, keys.at(-1).frame - keys[0].frame);
    return (keys.findLast((key) => key.frame <= at) ?? keys[0]).value;
  };
}

/** For "3-10 15 20-": a function that tells whether a frame is among them. */
export function parseRanges(node, text, time) {
  const ranges = words(text).map((token) => {
    const [, first, dash, last] = /^(\d+)(-?)(\d*)$/.exec(token) ?? fail(node, `"${token}" is not a range of frames`);
    if (first < 1 || first > cycleOf(time))
      fail(node, `"${token}" is outside the ${cycleOf(time)} frames of its timeline`);
    return [Number(first), dash ? Number(last || Infinity) : Number(first)];
  });
  return (frame) => {
    const at = wrapped(frame, 1, cycleOf(time));
    return ranges.some(([first, last]) => first <= at && at <= last);
  };
}

/** Groups the frames by what `valueAt` gives for them: a map from each value but null to its spans [first, last]. */
export function spansByValue(frames, valueAt) {
  const groups = new Map();
  for (let frame = 1; frame <= frames; frame++) {
    const value = valueAt(frame);
    if (value === null) continue;
    if (!groups.has(value)) groups.set(value, []);
    const spans = groups.get(value);
    if (spans.at(-1)?.[1] === frame - 1) spans.at(-1)[1] = frame;
    else spans.push([frame, frame]);
  }
  return groups;
}
