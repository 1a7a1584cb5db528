// frame_rate.mjs [--size WxH] [--slower N] [--part N] [--phone] [--profile] [ENTRY...]: a benchmark. Opens each entry
// of a part in Chromium, which draws without a graphics card here, and prints the pictures a second that it holds while
// the player looks on, and what each costs the page's thread. The game asks for 24. `--slower 4` makes the processor
// four times slower, as a weak phone's is. `--phone` opens it on a phone lying on its side, with two pixels to a point
// (1688x780 unless `--size` says), which shows the phone layout. `--profile` also tells where the thread's time went.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { ROOT } from '../../tools/web/site.mjs';
import { PROBE } from './built.mjs';
import { PHONE, visit } from './visitor.mjs';

const SECONDS = 5;
const { values, positionals } = parseArgs({
  options: {
    size: { type: 'string' },
    slower: { type: 'string', default: '1' },
    part: { type: 'string', default: '4' },
    phone: { type: 'boolean' },
    profile: { type: 'boolean' },
  },
  allowPositionals: true,
});
const size = values.size ?? (values.phone ? '1688x780' : '1404x1080');
const [width, height] = size.split('x').map(Number);
const device = values.phone
  ? { ...PHONE, viewport: { width: width / 2, height: height / 2 }, deviceScaleFactor: 2 }
  : { viewport: { width, height } };
const slower = Number(values.slower);
const walkthroughs = path.join(ROOT, `tests/walkthroughs/part${values.part}`);
const all = fs.existsSync(walkthroughs) ? new Set(fs.readdirSync(walkthroughs).map((file) => parseInt(file, 10))) : [];
const chosen = positionals.length ? positionals.map(Number) : [...all];

/**
 * The thread's time is read from a sampling profile, as all that is not idle. Its own count of processor time is no
 * good here: while the processor is slowed, that counts the slowing's spinning too, even on an empty page.
 */
const IDLE = '(idle)';
/** The module's functions by number, which the build writes beside it. */
const NAMES = new Map(
  fs
    .readFileSync(`${PROBE}.symbols`, 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line) => [line.slice(0, line.indexOf(':')), line.slice(line.indexOf(':') + 1)]),
);
/**
 * What the page's thread spent within each of these, callees and all, but for what lies within a later one: handing
 * over is called from the drawing. Each is a function that the page calls, or its own script's, so that no optimiser
 * can merge it into another.
 */
const STAGES = [
  ['logic', /^platform::exports::tick$/],
  ['drawing', /^platform::exports::draw$/],
  ['handing over', /^canvas\.js show$/],
];

/** A module function's name, without its arguments. */
function nameOf({ functionName, url }) {
  if (!(url.startsWith('wasm:') || url.endsWith('.wasm') || /^\$|^wasm-function/.test(functionName))) return null;
  const number = functionName.match(/\[(\d+)\]$/)?.[1];
  const name = (NAMES.get(number) ?? functionName).replace(/\\([0-9a-f]{2})/g, (_, hex) =>
    String.fromCharCode(parseInt(hex, 16)),
  );
  return name
    .replaceAll('(anonymous namespace)::', '')
    .replace(/^std::__2::__function::__func<(.*?)::\$_\d.*$/, '$1 (a task)')
    .replace(/\(.*$/, '');
}

/** Where the page's thread spent its time, in ms: by what ran (self time) and by stage. */
function sharesOf({ nodes, samples, timeDeltas }) {
  const byId = new Map(nodes.map((node) => [node.id, node]));
  const parents = new Map(nodes.flatMap(({ id, children = [] }) => children.map((child) => [child, id])));
  const kindOf = ({ callFrame }) => {
    const name = nameOf(callFrame);
    if (name) return `the module: ${name}`;
    if (callFrame.url.includes('/canvas.js')) return `canvas.js ${callFrame.functionName}`;
    if (callFrame.url) return 'other scripts';
    return callFrame.functionName || '(anonymous)';
  };
  const shares = new Map();
  const stages = new Map(STAGES.map(([stage]) => [stage, 0]));
  samples.forEach((id, i) => {
    const ms = timeDeltas[i] / 1000;
    const kind = kindOf(byId.get(id));
    shares.set(kind, (shares.get(kind) ?? 0) + ms);
    for (let at = id; at !== undefined; at = parents.get(at)) {
      const { callFrame } = byId.get(at);
      const name = nameOf(callFrame) ?? `${callFrame.url.split('/').pop()} ${callFrame.functionName}`;
      const stage = STAGES.find(([, pattern]) => pattern.test(name))?.[0];
      if (stage) {
        stages.set(stage, stages.get(stage) + ms);
        break;
      }
    }
  });
  return { shares: [...shares].sort((a, b) => b[1] - a[1]), stages: [...stages] };
}

await visit({ ...device, part: Number(values.part) }, async (visitor) => {
  const session = await visitor.page.context().newCDPSession(visitor.page);
  // Downloads behind the menu would count against the first entries.
  await visitor.page.route(/\.ogg/, () => {});
  await visitor.open();
  await visitor.play('until screen = menu');
  await session.send('Profiler.enable');
  console.log(`${size}${values.phone ? ' on a phone' : ''}, the processor ${slower} times slower`);
  for (const entry of chosen) {
    await visitor.ask('openEntry', entry);
    await visitor.play('until screen = level \n wait 1');
    await session.send('Emulation.setCPUThrottlingRate', { rate: slower });
    await session.send('Profiler.start');
    const { pictures, rate } = await visitor.page.evaluate((seconds) => probe.measure(seconds), SECONDS);
    const { profile } = await session.send('Profiler.stop');
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const { shares, stages } = sharesOf(profile);
    const busy = shares.reduce((sum, [kind, ms]) => sum + (kind === IDLE ? 0 : ms), 0);
    const each = (ms) => `${(ms / pictures).toFixed(2)} ms`;
    console.log(
      `entry ${entry}: ${rate.toFixed(1)} pictures a second, each ${(busy / pictures).toFixed(1)} ms of the page's thread`,
    );
    if (!values.profile) continue;
    console.log(`  ${stages.map(([stage, ms]) => `${stage} ${each(ms)}`).join(', ')}`);
    const module = shares.filter(([kind]) => kind.startsWith('the module'));
    const whole = module.reduce((sum, [, ms]) => sum + ms, 0);
    const lines = [['the module', whole], ...shares.filter(([kind]) => kind !== IDLE && !kind.startsWith('the module'))];
    for (const [kind, ms] of [...lines.slice(0, 8), ...module.slice(0, 16)]) console.log(`  ${each(ms)} ${kind}`);
  }
});
